/*
 * Builds the "Origine" dialog (a caption, one text field and the "Annule" and "Cherche" buttons,
 * all placed in twips) and keeps the field in step with etat_rech(etat_).textes.lphy. Each edit is
 * written straight into that shared text, and rafraichir copies the text back only when it
 * differs. Keys typed in the field go to champ_KeyPress, and button clicks go to cherch_Click or
 * annul_Click, each tagged Dialogue::f_phy.
 */
#include "f_phy.h"

#include "controles_texte.h"
#include "dialogues_texte.h"
#include "etat.h"
#include "etat_recherche.h"

#include <QLabel>
#include <QPushButton>

using controles_texte::bouton;
using controles_texte::etiquette;
using controles_texte::ZoneTexte;

f_phy::f_phy(Etat& etat, QWidget* principale) : DialogueRecherche(etat, Dialogue::f_phy, 0, principale) {
    setObjectName(QStringLiteral("f_phy"));
    setWindowTitle(QStringLiteral("Origine"));
    taille_twips(3795, 1845);

    etiquette(this, QStringLiteral("Etiquette1_9"), QStringLiteral("Contient ..."), 300, 240, 1395, 195,
              NOIR);
    lphy_ = new ZoneTexte(this, QStringLiteral("lphy"), 300, 495, 3165, 420);
    annul_ = bouton(this, QStringLiteral("annul"), QStringLiteral("Annule"), 1395, 1215, 960, 375);
    cherch_ = bouton(this, QStringLiteral("cherch"), QStringLiteral("Cherche"), 2475, 1215, 960, 375);

    // The lambda captures a pointer into the shared state rather than this, so that string has to
    // stay at the same address for as long as the field can emit textChanged.
    QString* texte = &etat_rech(etat_).textes.lphy;
    connect(lphy_, &QLineEdit::textChanged, this, [texte](const QString& s) { *texte = s; });
    lphy_->KeyPress = [this](int code) { return champ_KeyPress(etat_, Dialogue::f_phy, code); };
    connect(cherch_, &QPushButton::clicked, this, [this] { cherch_Click(etat_, Dialogue::f_phy); });
    connect(annul_, &QPushButton::clicked, this, [this] { annul_Click(etat_, Dialogue::f_phy); });

    setTabOrder(lphy_, annul_);
    setTabOrder(annul_, cherch_);
    lphy_->setFocus();
    // Enter in a field runs "Cherche": it is the button drawn as the default,
    // although "Annule" comes first in the tab order.
    cherch_->setDefault(true);

    // Form_Load.
    fond_donnees();
    // The state is loaded into the field only after the textChanged connection exists, so that
    // setText writes the same text back into the state.
    rafraichir();
}

void f_phy::rafraichir() {
    const QString& t = etat_rech(etat_).textes.lphy;
    // setText emits textChanged, which writes back through the lambda and moves the cursor, so it
    // is only called when the texts really differ.
    if (lphy_->text() != t) lphy_->setText(t);
}
