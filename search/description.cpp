#include "description.h"

#include "etat.h"
#include "etat_recherche.h"
#include "selection.h"

namespace {

// A chosen value in words: its label, or its number when the criterion has
// no label for it (a value that only a criteria file can bring).
QString valeur(const Etat& etat, int c, int v) {
    if (v >= 1 && v <= 20 && !etat.lib_crit[size_t(c)][size_t(v)].isEmpty())
        return etat.lib_crit[size_t(c)][size_t(v)];
    return QString::number(v);
}

QString ligne_valeur(const Etat& etat, int c, int v) {
    return etat.lib_crit[size_t(c)][0] + QStringLiteral(" = ") + valeur(etat, c, v);
}

} // namespace

void aff_crit(Etat& etat) {
    EtatRecherche& r = etat_rech(etat);
    r.liste_crit.clear();
    r.liste_ope_sav.clear();
    const auto fin = [&] {
        r.ihm->rafraichir(Dialogue::f_crit);
        r.ihm->rafraichir(Dialogue::f_ope_sav);
    };
    if (etat.garder_sel || etat.sel_manu > 0) {
        r.liste_crit << QStringLiteral("Sélection personnalisée ...");
        r.liste_ope_sav << QStringLiteral("Sélection personnalisée ...");
        fin();
        return;
    }
    const bool texte = etat.op1[0] == 1;
    const bool multi = etat.op1[1] == 1;
    // The description only describes: the marks stay those of the selection
    // page. Taking the last text result back into the selection is the
    // search's own step ("Cherche" with "Texte"); done here, a save, a
    // printout or an export would work on other plants than the page shows.
    if (texte) {
        const ChampsTexte& t = r.textes;
        const std::pair<const char*, const QString*> champs[] = {
            {"Famille commence par ", &t.vfam},        {"Genre commence par ", &t.vgen},
            {"Espèce commence par ", &t.vesp},         {"Cultivar commence par ", &t.vvar},
            {"Nom Français contient ", &t.vnfr},       {"Phyto-sociologie contient ", &t.lphy},
            {"Observation N°1 contient ", &t.lobs[1]}, {"Observation N°2 contient ", &t.lobs[2]},
        };
        for (const auto& [debut, champ] : champs)
            if (!champ->isEmpty()) r.liste_crit << QString::fromUtf8(debut) + *champ;
    }
    if (texte && multi) r.liste_crit << QStringLiteral("--- Combiné avec .... ");
    if (multi) {
        for (int c = 1; c <= 20; ++c)
            if (etat.crit_val[size_t(c)] != 0)
                r.liste_crit << ligne_valeur(etat, c, etat.crit_val[size_t(c)]);
        for (int c = 21; c <= 30; ++c) {
            bool premier = true;
            for (int k = 1; k <= 20; ++k) {
                if (etat.crit_multi[size_t(c)][size_t(k)] == 0) continue;
                r.liste_crit << (premier ? ligne_valeur(etat, c, k)
                                         : QStringLiteral("--- ou ") + valeur(etat, c, k));
                premier = false;
            }
        }
    }
    r.liste_ope_sav << r.liste_crit;
    fin();
}

void cocher_op1(Etat& etat, int index, qint16 valeur) {
    if (index < 0 || index > 3 || etat.op1[size_t(index)] == valeur) return;
    etat.op1[size_t(index)] = valeur;
    f_crit_op1_Click(etat, index);
}

void f_crit_op1_Click(Etat& etat, int index) {
    (void)index;
    aff_crit(etat);
}

void f_crit_Form_Activate(Etat& etat) {
    aff_crit(etat);
}

void f_crit_bout_Click(Etat& etat, int index) {
    if (index < 0 || index > 2) return;
    if (etat.op1[2] == 1) {
        cocher_op1(etat, 2, 0);
        const qint32 n = etat.lignes_sel();
        for (qint32 i = 1; i <= n; ++i)
            etat.sel[size_t(i)][0] = -1;
        etat.nb_sel = etat.nb_esp;
        // None of the three answers would show just these marks: "Cherche"
        // runs the ticked searches over them. The dialog shows the page
        // itself, as the sheet's whole-base selection does.
        repondre(etat, Dialogue::f_crit, REP_CRIT_BASE_ENTIERE);
        remp_liste_sel(etat);
        return;
    }
    repondre(etat, Dialogue::f_crit, qint16(index));
}
