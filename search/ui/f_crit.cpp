/*
 * Builds the "Question ..." dialog: a criteria list, four option check boxes and three command
 * buttons, each wired to its f_crit handler through gardien. An option click writes op1 in Etat,
 * runs its handler and then refreshes; a button click runs its handler. The list and boxes are
 * drawn from Etat by rafraichir, never read back from the widgets. Each activation first runs
 * f_crit_Form_Activate, then refreshes.
 */
#include "f_crit.h"

#include "controles.h"
#include "description.h"
#include "etat.h"
#include "etat_recherche.h"
#include "gardien.h"
#include "twips.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

using plateforme::couleur;
using plateforme::police;
using plateforme::rect_twips;

f_crit::f_crit(Etat& etat, QWidget* principale)
    : DialogueRecherche(etat, Dialogue::f_crit, REP_CRIT_ANNULE, principale) {
    setObjectName(QStringLiteral("f_crit"));
    setWindowTitle(QStringLiteral("Question ..."));
    const QFont f = police(QStringLiteral("MS Sans Serif"), 8.25);
    setFont(f);
    taille_twips(5640, 4005);
    fond_donnees();

    Liste1_ = new QListWidget(this);
    Liste1_->setObjectName(QStringLiteral("Liste1"));
    Liste1_->setGeometry(rect_twips(120, 120, 5415, 2565));
    Liste1_->setSortingEnabled(false);

    struct Option {
        const char* texte;
        int gauche, largeur;
    };
    const Option options[4] = {{"Texte", 180, 1275},
                               {"Multicritère", 1440, 2715},
                               {"Base entière", 2760, 1455},
                               {"Inverser", 4200, 1275}};
    for (int i = 0; i <= 3; ++i) {
        auto* b = new QCheckBox(QString::fromUtf8(options[i].texte), this);
        b->setObjectName(QStringLiteral("op1_%1").arg(i));
        b->setGeometry(rect_twips(options[i].gauche, 3000, options[i].largeur, 240));
        plateforme::couleurs(b, BLANC);
        connect(b, &QCheckBox::clicked, this, [this, i](bool coche) {
            // The option's new state is stored in op1 before f_crit_op1_Click runs, so the handler
            // reads the new value; the refresh afterwards shows any boxes the handler changed.
            gardien(etat_, [&] {
                etat_.op1[size_t(i)] = coche ? 1 : 0;
                f_crit_op1_Click(etat_, i);
            });
            rafraichir();
        });
        op1_[size_t(i)] = b;
    }
    // Where the options overlap, the later one lies in front: "Base entière"
    // over the end of "Multicritère".

    struct Bouton {
        const char* texte;
        int gauche, largeur;
    };
    const Bouton boutons[3] = {
        {"Cherche", 4620, 915}, {"Annule", 3600, 915}, {"Multicritère ...", 780, 1515}};
    for (int i = 0; i <= 2; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(boutons[i].texte), this);
        b->setObjectName(QStringLiteral("bout_%1").arg(i));
        b->setGeometry(rect_twips(boutons[i].gauche, 3420, boutons[i].largeur, 375));
        // A button that has focus does not become the dialog's default, so Enter does not press it
        // just because it has focus.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this,
                [this, i] { gardien(etat_, [&] { f_crit_bout_Click(etat_, i); }); });
        bout_[size_t(i)] = b;
    }
    // The list comes first in the tab order.
    setTabOrder(Liste1_, op1_[0]);
    rafraichir();
}

void f_crit::rafraichir() {
    const QStringList& lignes = etat_rech(etat_).liste_crit;
    // The list is rebuilt only when its lines differ, so an unchanged list keeps its current row
    // and scroll position.
    bool pareil = Liste1_->count() == lignes.size();
    for (int i = 0; pareil && i < lignes.size(); ++i)
        pareil = Liste1_->item(i)->text() == lignes[i];
    if (!pareil) {
        Liste1_->clear();
        Liste1_->addItems(lignes);
    }
    for (int i = 0; i <= 3; ++i)
        op1_[size_t(i)]->setChecked(etat_.op1[size_t(i)] != 0);
    // Whether "Base entière" shows follows the state; its checked state is set above in either
    // case.
    op1_[2]->setVisible(etat_.base_entiere_visible);
}

void f_crit::sur_activation() {
    // The activate handler runs before the refresh, so what it changes in Etat is shown at once.
    gardien(etat_, [this] { f_crit_Form_Activate(etat_); });
    rafraichir();
}
