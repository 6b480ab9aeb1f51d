/*
 * Builds the "Nomenclature" dialog: four visible rows, each a title, a "Commence par ..." label
 * and a text box, plus a hidden French-name row. Each box writes every change into the matching
 * field of the search state's textes, and rafraichir copies those fields back into any box that
 * differs. Keys typed in a box go to champ_KeyPress, and the buttons go to cherch_Click and
 * annul_Click, all tagged with Dialogue::f_nom_uti. Activation shows or hides only the genus,
 * species and cultivar boxes, by boites_noms_visibles, and leaves their labels as they are.
 */
#include "f_nom_uti.h"

#include "controles_texte.h"
#include "dialogues_texte.h"
#include "etat.h"
#include "etat_recherche.h"

#include <QLabel>
#include <QPushButton>

using controles_texte::bouton;
using controles_texte::etiquette;
using controles_texte::ZoneTexte;

namespace {
constexpr qint64 BLEU = 0xFF0000;
} // namespace

f_nom_uti::f_nom_uti(Etat& etat, QWidget* principale)
    : DialogueRecherche(etat, Dialogue::f_nom_uti, 0, principale) {
    setObjectName(QStringLiteral("f_nom_uti"));
    setWindowTitle(QStringLiteral("Nomenclature"));
    taille_twips(6180, 3690);

    const QString commence = QStringLiteral("Commence par ...");
    etiquette(this, QStringLiteral("Etiquette1_0"), QStringLiteral("Famille"), 420, 360, 1005, 195, BLEU);
    etiquette(this, QStringLiteral("Etiquette1_1"), commence, 1140, 360, 1395, 195, NOIR);
    vfam_ = new ZoneTexte(this, QStringLiteral("vfam"), 2580, 315, 3000, 330);
    etiquette(this, QStringLiteral("Etiquette1_5"), QStringLiteral("Genre"), 420, 1080, 1005, 195, BLEU);
    etiquette(this, QStringLiteral("Etiquette1_2"), commence, 1140, 1080, 1395, 195, NOIR);
    vgen_ = new ZoneTexte(this, QStringLiteral("vgen"), 2580, 990, 3000, 330);
    etiquette(this, QStringLiteral("Etiquette1_6"), QStringLiteral("Espèce"), 420, 1500, 1005, 195, BLEU);
    etiquette(this, QStringLiteral("Etiquette1_3"), commence, 1140, 1500, 1395, 195, NOIR);
    vesp_ = new ZoneTexte(this, QStringLiteral("vesp"), 2580, 1440, 3000, 330);
    etiquette(this, QStringLiteral("et_var_1"), QStringLiteral("Cultivar"), 420, 1980, 1005, 195, BLEU);
    etiquette(this, QStringLiteral("et_var_2"), commence, 1140, 1980, 1395, 195, NOIR);
    vvar_ = new ZoneTexte(this, QStringLiteral("vvar"), 2580, 1890, 3000, 330);
    // The French-name row is hidden and nothing shows it; its box still
    // takes part in the search, the description and the criteria files.
    etiquette(this, QStringLiteral("Etiquette1_4"), QStringLiteral("Nom Français"), 420, 2580, 1155, 195,
              BLEU)
        ->hide();
    etiquette(this, QStringLiteral("Etiquette1_9"), QStringLiteral("Contient ..."), 1560, 2580, 1395, 195,
              NOIR)
        ->hide();
    vnfr_ = new ZoneTexte(this, QStringLiteral("vnfr"), 2580, 2565, 3000, 330);
    vnfr_->hide();
    annul_ = bouton(this, QStringLiteral("annul"), QStringLiteral("Annule"), 3540, 3105, 960, 375);
    cherch_ = bouton(this, QStringLiteral("cherch"), QStringLiteral("Cherche"), 4620, 3105, 960, 375);

    ChampsTexte& t = etat_rech(etat_).textes;
    // The lambdas below keep these field addresses, so they rely on the state's textes staying
    // where it is for as long as the dialog lives.
    const std::array<std::pair<ZoneTexte*, QString*>, 5> champs{
        {{vfam_, &t.vfam}, {vgen_, &t.vgen}, {vesp_, &t.vesp}, {vvar_, &t.vvar}, {vnfr_, &t.vnfr}}};
    for (const auto& [zone, texte] : champs) {
        // Every change is written back, whether typed or set by rafraichir; in the second case the
        // value written is the one already held.
        connect(zone, &QLineEdit::textChanged, this, [texte](const QString& s) { *texte = s; });
        zone->KeyPress = [this](int code) { return champ_KeyPress(etat_, Dialogue::f_nom_uti, code); };
    }
    connect(cherch_, &QPushButton::clicked, this, [this] { cherch_Click(etat_, Dialogue::f_nom_uti); });
    connect(annul_, &QPushButton::clicked, this, [this] { annul_Click(etat_, Dialogue::f_nom_uti); });

    setTabOrder(vfam_, vgen_);
    setTabOrder(vgen_, vesp_);
    setTabOrder(vesp_, vvar_);
    setTabOrder(vvar_, vnfr_);
    // vnfr_ stays in the chain although hidden: Qt gives no tab focus to a hidden widget, so Tab
    // passes from vvar_ straight to "Cherche".
    setTabOrder(vnfr_, cherch_);
    setTabOrder(cherch_, annul_);
    vfam_->setFocus();

    // Form_Load.
    fond_donnees();
    // Fills the boxes from what the state already holds, so the dialog opens on the criteria given
    // earlier.
    rafraichir();
}

void f_nom_uti::rafraichir() {
    const ChampsTexte& t = etat_rech(etat_).textes;
    const std::array<std::pair<ZoneTexte*, const QString*>, 5> champs{
        {{vfam_, &t.vfam}, {vgen_, &t.vgen}, {vesp_, &t.vesp}, {vvar_, &t.vvar}, {vnfr_, &t.vnfr}}};
    for (const auto& [zone, texte] : champs)
        if (zone->text() != *texte) zone->setText(*texte);
}

void f_nom_uti::sur_activation() {
    const bool visibles = boites_noms_visibles(etat_);
    // vfam_ is left out, so the family box stays visible whatever the rule gives.
    for (ZoneTexte* z : {vgen_, vesp_, vvar_})
        z->setVisible(visibles);
}
