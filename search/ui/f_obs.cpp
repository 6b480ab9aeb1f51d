/*
 * Builds the "Observations" dialog with two text boxes, each writing every change into the
 * matching entry of the search state's textes.lobs. Keys go to champ_KeyPress and the buttons go
 * to cherch_Click and annul_Click, all tagged with Dialogue::f_obs. rafraichir copies the state
 * back into a box only when the two differ.
 */
#include "f_obs.h"

#include "controles_texte.h"
#include "dialogues_texte.h"
#include "etat.h"
#include "etat_recherche.h"

#include <QLabel>
#include <QPushButton>

using controles_texte::bouton;
using controles_texte::etiquette;
using controles_texte::ZoneTexte;

f_obs::f_obs(Etat& etat, QWidget* principale) : DialogueRecherche(etat, Dialogue::f_obs, 0, principale) {
    setObjectName(QStringLiteral("f_obs"));
    setWindowTitle(QStringLiteral("Observations"));
    taille_twips(4710, 2835);

    const QString contient = QStringLiteral("Contient ...");
    // The two row titles take the system's window-text colour.
    etiquette(this, QStringLiteral("lab_1"), QStringLiteral("Champs d'Observation N° 1"), 300, 420, 2775, 195,
              -1);
    etiquette(this, QStringLiteral("Etiquette1_9"), contient, 2520, 420, 1395, 195, NOIR);
    // lobs_ is indexed from 1, as textes.lobs is; slot 0 stays null and none of this code reads
    // it.
    lobs_[1] = new ZoneTexte(this, QStringLiteral("lobs_1"), 240, 600, 4245, 420);
    etiquette(this, QStringLiteral("lab_2"), QStringLiteral("Champs d'Observation N° 2"), 300, 1260, 2775,
              195, -1);
    etiquette(this, QStringLiteral("Etiquette1_2"), contient, 2580, 1260, 1395, 195, NOIR);
    lobs_[2] = new ZoneTexte(this, QStringLiteral("lobs_2"), 240, 1440, 4245, 420);
    annul_ = bouton(this, QStringLiteral("annul"), QStringLiteral("Annule"), 2415, 2190, 960, 375);
    cherch_ = bouton(this, QStringLiteral("cherch"), QStringLiteral("Cherche"), 3495, 2190, 960, 375);

    for (size_t i = 1; i <= 2; ++i) {
        // The field's address is taken once here, and the box writes to it for the dialog's whole
        // life.
        QString* texte = &etat_rech(etat_).textes.lobs[i];
        connect(lobs_[i], &QLineEdit::textChanged, this, [texte](const QString& s) { *texte = s; });
        lobs_[i]->KeyPress = [this](int code) { return champ_KeyPress(etat_, Dialogue::f_obs, code); };
    }
    connect(cherch_, &QPushButton::clicked, this, [this] { cherch_Click(etat_, Dialogue::f_obs); });
    connect(annul_, &QPushButton::clicked, this, [this] { annul_Click(etat_, Dialogue::f_obs); });

    setTabOrder(lobs_[1], annul_);
    setTabOrder(annul_, lobs_[2]);
    setTabOrder(lobs_[2], cherch_);
    lobs_[1]->setFocus();
    // Enter in a field runs "Cherche": it is the button drawn as the default,
    // although "Annule" comes first in the tab order.
    cherch_->setDefault(true);

    // Form_Load.
    fond_donnees();
    // Loads the boxes with the texts already in the state, so earlier criteria show when the
    // dialog opens.
    rafraichir();
}

void f_obs::rafraichir() {
    const ChampsTexte& t = etat_rech(etat_).textes;
    // Setting only a differing box keeps the cursor of an unchanged one and avoids a needless
    // write-back.
    for (size_t i = 1; i <= 2; ++i)
        if (lobs_[i]->text() != t.lobs[i]) lobs_[i]->setText(t.lobs[i]);
}
