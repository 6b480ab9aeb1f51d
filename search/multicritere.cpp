/*
 * Drives the model of the multicriteria window, etat_rech(etat).f_rech. A tab click resets the tab
 * colours, lays out the tab's frames from ongl_crit and lib_crit, sets the boxes from the stored
 * choices, recolours the tabs, then asks for a redraw. A box change goes through regler_coche to
 * Coche_Click, which writes the choice back for the criterion of the current tab: into crit_val
 * for criteria 1..20 (one value) or crit_multi for 21..30 (several values). Slot 0 of each
 * ongl_crit row holds that tab's choice flag, and each group's occupe flag keeps Coche_Click from
 * re-entering itself.
 */
#include "multicritere.h"

#include "etat.h"
#include "etat_recherche.h"
#include "onglets.h"

#include <QStringList>

namespace {

// Design tops of the nine boxes of frame 4, with slot 0 unused; tab 3 also borrows slots 1..3 for
// its boxes 5..7.
constexpr int HAUTS_CADRE4[10] = {0, 360, 600, 810, 1035, 1260, 1485, 1710, 1935, 2160};

// Design Top of box j of a frame.
int haut_design(int groupe, int j) {
    if (groupe == 4) return HAUTS_CADRE4[j];
    // Other frames space their boxes 225 apart, starting at 360 for frame 3 and 315 otherwise: box
    // 3 of frame 1 sits at 315 + 2 × 225 = 765.
    return (groupe == 3 ? 360 : 315) + 225 * (j - 1);
}

bool tab_valide(int t) {
    return t >= 1 && t <= 10;
}

// Criterion of frame k on tab t; 0 when the tab or the number is no use.
int critere(const Etat& etat, int t, int k) {
    if (!tab_valide(t)) return 0;
    // Slot 0 of the row is the tab's choice flag, so every caller passes k from 1; a number
    // outside 1..30 counts as no criterion.
    const int c = etat.ongl_crit[size_t(t)][size_t(k)];
    return c >= 1 && c <= 30 ? c : 0;
}

void rafraichir(Etat& etat) {
    etat_rech(etat).ihm->rafraichir(Dialogue::f_rech);
}

// Step 2.2 of the layout: a box per labelled value.
void cases_selon_libelles(Etat& etat, FenetreRech& f, int groupe, int c, int de, int a) {
    for (int j = de; j <= a; ++j) {
        CaseRech& b = f.Coche[size_t(groupe)][size_t(j)];
        const QString& lib = etat.lib_crit[size_t(c)][size_t(j)];
        // An unlabelled value gets no box; its caption is left as it was.
        if (lib.isEmpty()) {
            b.visible = false;
        } else {
            b.visible = true;
            b.caption = lib;
        }
    }
}

} // namespace

// Design state: every tab shown with the same background, first-row labels 200 high and second-row
// ones 735, every frame shown and each box at its design top.
FenetreRech::FenetreRech() {
    for (int t = 1; t <= 10; ++t) {
        ongl_visible[size_t(t)] = true;
        lab_ongl_fond[size_t(t)] = Onglet_fond[size_t(t)] = 0xFFE7E7;
        lab_ongl_hauteur[size_t(t)] = t <= 5 ? 200 : 735;
    }
    for (int k = 1; k <= 9; ++k) {
        cadre_visible[size_t(k)] = true;
        for (int j = 1; j <= nb_coches(k); ++j)
            Coche[size_t(k)][size_t(j)].haut = haut_design(k, j);
    }
}

int nb_coches(int groupe) {
    return groupe >= 1 && groupe <= 3 ? 20 : 9;
}

void f_rech_Form_Load(Etat& etat) {
    FenetreRech& f = etat_rech(etat).f_rech;
    lit_onglets(etat);
    for (int t = 1; t <= 10; ++t)
        f.ongl_visible[size_t(t)] = !etat.lab_ongl[size_t(t)].isEmpty();
    for (int t = 6; t <= 10; ++t)
        f.lab_masq[size_t(t)] = etat.lab_ongl[size_t(t)];
    lab_ongl_Click(etat, 1);
}

void f_rech_Form_Activate(Etat& etat) {
    lab_ongl_Click(etat, tab_valide(etat.ongl_cour) ? etat.ongl_cour : 1);
}

void lab_ongl_Click(Etat& etat, int index) {
    if (!tab_valide(index)) return;
    FenetreRech& f = etat_rech(etat).f_rech;
    // Stored before the layout, since Coche_Click and coul_onglets read the current tab from
    // etat.ongl_cour.
    etat.ongl_cour = qint16(index);
    {
        MajAuto garde(etat);
        for (int t = 1; t <= 5; ++t) {
            f.Onglet_fond[size_t(t)] = f.lab_ongl_fond[size_t(t)] = etat.coul_ongl;
            f.lab_ongl_hauteur[size_t(t)] = 200;
        }
        for (int t = 6; t <= 10; ++t)
            f.masque_visible[size_t(t)] = false;
        if (index >= 6) {
            f.masque_visible[size_t(index)] = true;
        } else {
            f.Onglet_fond[size_t(index)] = f.lab_ongl_fond[size_t(index)] = etat.coul_ongl_act;
            // The current first-row tab reaches down to the page.
            f.lab_ongl_hauteur[size_t(index)] = 400;
        }
        aff_onglet(etat, index);
        aff_coches(etat, index);
        // coul_onglets runs last and sets the background of every tab, the current one to white.
        coul_onglets(etat);
    }
    rafraichir(etat);
}

void lab_masq_Click(Etat& etat, int index) {
    lab_ongl_Click(etat, index);
}

void aff_onglet(Etat& etat, int t) {
    if (!tab_valide(t)) return;
    FenetreRech& f = etat_rech(etat).f_rech;
    // Every frame is hidden first, so a frame with no criterion on this tab stays hidden.
    for (int k = 1; k <= 9; ++k)
        f.cadre_visible[size_t(k)] = false;
    for (int k = 1; k <= 9; ++k) {
        const int c = critere(etat, t, k);
        if (c != 0) {
            f.cadre_couleur[size_t(k)] = coul_crit(etat, c);
            f.cadre_visible[size_t(k)] = true;
            f.cadre_titre[size_t(k)] = etat.lib_crit[size_t(c)][0];
            auto& cases = f.Coche[size_t(k)];
            if (k == 4 && t == 2) {
                // Uses in aerial displays: values 1..4, labelled or not.
                for (int j = 1; j <= 4; ++j) {
                    cases[size_t(j)].visible = true;
                    cases[size_t(j)].caption = etat.lib_crit[size_t(c)][size_t(j)];
                }
                for (int j = 5; j <= 9; ++j)
                    cases[size_t(j)].visible = false;
            } else if (k == 4 && t == 3) {
                // Uses in massed beds: values 5..7, moved up to the top.
                for (int j = 5; j <= 7; ++j) {
                    cases[size_t(j)].haut = HAUTS_CADRE4[j - 4];
                    cases[size_t(j)].visible = true;
                    cases[size_t(j)].caption = etat.lib_crit[size_t(c)][size_t(j)];
                }
                for (int j : {1, 2, 3, 4, 8, 9})
                    cases[size_t(j)].visible = false;
            } else {
                // On any other tab, frame 4 puts boxes 5..7 back at their design tops, which tab 3
                // may have moved.
                if (k == 4)
                    for (int j = 5; j <= 7; ++j)
                        cases[size_t(j)].haut = HAUTS_CADRE4[j];
                cases_selon_libelles(etat, f, k, c, 1, nb_coches(k));
            }
        }
        // These run whether or not frame 3 or 6 has a criterion, after the labels have set the
        // boxes.
        if (t == 3 && k == 3) f.Coche[3][1].visible = false;
        if (t == 3 && k == 6) f.Coche[6][1].visible = false;
    }
}

void aff_coches(Etat& etat, int t) {
    if (!tab_valide(t)) return;
    FenetreRech& f = etat_rech(etat).f_rech;
    MajAuto garde(etat);
    for (int k = 1; k <= 9; ++k) {
        const int c = critere(etat, t, k);
        if (c == 0) continue;
        const int n = nb_coches(k);
        if (c <= 20) {
            for (int j = 1; j <= n; ++j)
                regler_coche(etat, k, j, 0);
            // A value with no box, or whose box is hidden (only a criteria
            // file brings one), ticks nothing; it stays chosen for the search.
            const int v = etat.crit_val[size_t(c)];
            if (v >= 1 && v <= n && f.Coche[size_t(k)][size_t(v)].visible) regler_coche(etat, k, v, 1);
        } else {
            // A multi-choice criterion holds 20 values, but frames 4..9 show only the first 9.
            for (int j = 1; j <= n; ++j)
                regler_coche(etat, k, j, etat.crit_multi[size_t(c)][size_t(j)]);
        }
    }
}

void coul_onglets(Etat& etat) {
    FenetreRech& f = etat_rech(etat).f_rech;
    for (int t = 1; t <= 10; ++t) {
        // -1 marks a tab that holds at least one choice on any of its frames.
        qint16 drapeau = 0;
        for (int k = 1; k <= 9; ++k) {
            const int c = critere(etat, t, k);
            if (c == 0) continue;
            if (c <= 20) {
                if (etat.crit_val[size_t(c)] > 0) drapeau = -1;
            } else {
                for (int j = 1; j <= 20; ++j)
                    if (etat.crit_multi[size_t(c)][size_t(j)] != 0) drapeau = -1;
            }
        }
        etat.ongl_crit[size_t(t)][0] = drapeau;
    }
    const Couleur sel = Couleur(etat.coul_ongl_sel);
    for (int t = 1; t <= 10; ++t) {
        const bool choix = etat.ongl_crit[size_t(t)][0] != 0;
        f.lab_ongl_fond[size_t(t)] = f.Onglet_fond[size_t(t)] = choix ? sel : etat.coul_ongl;
        f.lab_ongl_gras[size_t(t)] = choix;
        // The current tab is white whatever its choices; the bold caption still shows them.
        if (t == etat.ongl_cour) f.lab_ongl_fond[size_t(t)] = f.Onglet_fond[size_t(t)] = BLANC;
    }
}

quint32 coul_crit(const Etat& etat, int c) {
    return c < 21 ? etat.coul_crit_simple : etat.coul_crit_multi;
}

void lab_ongl_MouseMove(Etat& etat, int index, int y) {
    // Only the top 180 twips of a label count; lower down the text stays as it is.
    if (!tab_valide(index) || y > 180) return;
    QStringList titres;
    for (int k = 1; k <= 9; ++k)
        if (const int c = critere(etat, index, k)) titres << etat.lib_crit[size_t(c)][0];
    FenetreRech& f = etat_rech(etat).f_rech;
    // Two leading spaces, then the frame titles: titles "A" and "B" give "  A, B". A tab with no
    // criterion gives two spaces, which is not empty, so moving onto the background still clears
    // it.
    const QString texte = QStringLiteral("  ") + titres.join(QStringLiteral(", "));
    // Redraws only when the text changes, since this runs on every mouse move.
    if (f.mess == texte) return;
    f.mess = texte;
    rafraichir(etat);
}

void f_rech_Form_MouseMove(Etat& etat) {
    FenetreRech& f = etat_rech(etat).f_rech;
    if (f.mess.isEmpty()) return;
    f.mess.clear();
    rafraichir(etat);
}

void regler_coche(Etat& etat, int groupe, int index, qint16 valeur) {
    if (groupe < 1 || groupe > 9 || index < 1 || index > nb_coches(groupe)) return;
    CaseRech& b = etat_rech(etat).f_rech.Coche[size_t(groupe)][size_t(index)];
    // Setting a box to the value it already has runs no handler, as with a control whose value
    // does not change.
    if (b.valeur == valeur) return;
    b.valeur = valeur;
    Coche_Click(etat, groupe, index);
}

void Coche_Click(Etat& etat, int groupe, int index) {
    if (groupe < 1 || groupe > 9 || index < 1 || index > nb_coches(groupe)) return;
    FenetreRech& f = etat_rech(etat).f_rech;
    bool& occupe = f.occupe[size_t(groupe)];
    // Returns while maj_auto is nonzero or while a handler of this group is running; the second
    // case is the recursive call that regler_coche makes below.
    if (etat.maj_auto != 0 || occupe) return;
    const int c = critere(etat, etat.ongl_cour, groupe);
    if (c == 0) return;
    occupe = true;
    const int n = nb_coches(groupe);
    auto& cases = f.Coche[size_t(groupe)];
    if (c >= 21) {
        for (int j = 1; j <= n; ++j)
            etat.crit_multi[size_t(c)][size_t(j)] = cases[size_t(j)].valeur;
    } else if (cases[size_t(index)].valeur != 0) {
        // One value at a time, as with option buttons.
        for (int j = 1; j <= n; ++j) {
            // Each untick calls Coche_Click again, which returns at once on occupe. Example: value
            // 2 is stored and box 5 is ticked, so boxes 2 and 5 are cleared, crit_val becomes 5
            // and box 5 is ticked again.
            regler_coche(etat, groupe, j, 0);
            etat.crit_val[size_t(c)] = 0;
        }
        etat.crit_val[size_t(c)] = qint16(index);
        regler_coche(etat, groupe, index, 1);
    } else {
        etat.crit_val[size_t(c)] = 0;
    }
    occupe = false;
    rafraichir(etat);
}

void bout_MouseDown(Etat& etat, int index, int bouton, int shift) {
    (void)bouton;
    switch (index) {
    // "Tout": every choice of every criterion is cleared, and then the tab flags and the current
    // tab's boxes follow.
    case 2:
        raz_crit(etat);
        coul_onglets(etat);
        aff_coches(etat, etat.ongl_cour);
        rafraichir(etat);
        break;
    // "Ecran": only the criteria of the current tab's frames are cleared, including all 20 values
    // of a multi-choice one.
    case 3:
        for (int k = 1; k <= 9; ++k) {
            const int c = critere(etat, etat.ongl_cour, k);
            if (c > 20) {
                for (int j = 1; j <= 20; ++j)
                    etat.crit_multi[size_t(c)][size_t(j)] = 0;
            } else if (c != 0) {
                etat.crit_val[size_t(c)] = 0;
            }
        }
        coul_onglets(etat);
        aff_coches(etat, etat.ongl_cour);
        rafraichir(etat);
        break;
    case 0:
    case 1:
    case 4:
        // Shift alone: search now, whichever button.
        repondre(etat, Dialogue::f_rech, shift == 1 ? qint16(REP_RECH_CHERCHE) : qint16(index));
        break;
    default:
        break;
    }
}

void f_rech_op2_Click(Etat& etat) {
    (void)etat;
}

void decocher_op2(Etat& etat) {
    EtatRecherche& r = etat_rech(etat);
    if (r.op2 == 0) return;
    r.op2 = 0;
    f_rech_op2_Click(etat);
}
