/*
 * Runs the eight actions of the sheet's button bar against the shared Etat. Mouse and key presses
 * pass the same guard, which rejects an index outside 0..7 or a disabled button, then reset
 * cpt_auto and call exec_bout_fich. That switch performs the action and, unless a removal found
 * nothing, ends by focusing the list of page_fich. Actions 2 and 3 swap the shown page and which
 * of add (4) or remove (5) is enabled, and removal moves the selection to a neighbouring row.
 */
#include "boutons.h"

#include "cote_recherche.h"
#include "etat.h"
#include "ihm.h"
#include "listes.h"
#include "photos.h"

namespace {

// Pages 0..2 index panneau.liste; any other value, such as -1, is skipped rather than used as an
// index.
bool page_valide(int page) {
    return page >= 0 && page <= 2;
}

// Hides before it shows, so when both numbers name the same page that page ends up shown; the
// photo and observation boxes are always closed.
void montrer_page(Etat& etat, int montree, int cachee) {
    if (page_valide(cachee)) etat.panneau.liste[size_t(cachee)] = false;
    if (page_valide(montree)) etat.panneau.liste[size_t(montree)] = true;
    etat.panneau.Box_photo = false;
    etat.panneau.box_obs = false;
    etat.ihm->rafraichir(Zone::Panneau);
}

// Add (4) and remove (5) are kept opposite, so exactly one of them takes presses.
void activer_ajout(Etat& etat, bool ajout) {
    etat.fiche.bout1_actif[4] = ajout;
    etat.fiche.bout1_actif[5] = !ajout;
    etat.ihm->rafraichir(Zone::Fiche);
}

// "Effac.": removes the selected species of the selection page. False when
// nothing is selected there, and then nothing at all has changed.
bool efface(Etat& etat) {
    plateforme::ListeTriee& especes = etat.panneau.liste_esp[1];
    plateforme::ListeTriee& genres = etat.panneau.liste_gen[1];
    int i = especes.index();
    if (i < 0) return false;
    etat.sel_manu = 1;
    // The plant taken off the page is the one whose mark is cleared, even
    // when the sheet shows a plant chosen on another page.
    const qint32 plante = especes.numero(i);
    // The bounds checks only guard the sel index; nb_sel is lowered and the row removed either
    // way.
    if (plante >= 1 && plante <= etat.nb_esp && plante < qint32(etat.sel.size()))
        etat.sel[size_t(plante)][0] = 0;
    --etat.nb_sel;
    especes.retirer(i);
    etat.ihm->rafraichir(Zone::Liste, 1);
    if (especes.nombre() == 0) {
        int j = genres.index();
        if (j >= 0) genres.retirer(j);
        etat.ihm->rafraichir(Zone::Liste, 1);
        if (genres.nombre() > 0) {
            // Selects the genus before the removed one, or the new first genus when row 0 was
            // removed; removing genus 3 of 5 selects row 2.
            if (j > 0) --j;
            choisir_genre(etat, 1, qMax(j, 0));
        }
    } else {
        // The same rule for species: removing row 0 selects the new row 0.
        if (i > 0) --i;
        choisir_espece(etat, 1, i);
    }
    etat.panneau.aff1 = QString::number(etat.nb_sel);
    etat.ihm->rafraichir(Zone::Panneau);
    return true;
}

} // namespace

void exec_bout_fich(Etat& etat, qint16 action, qint16 shift) {
    switch (action) {
    case 0:
    case 1:
        if (page_valide(etat.page_fich)) {
            etat.ihm->focus_liste(etat.page_fich);
            // Action 0 acts as the up arrow and action 1 as the down arrow on the page's species
            // list.
            liste_esp_KeyDown(etat, etat.page_fich, action == 0 ? TOUCHE_HAUT : TOUCHE_BAS);
        }
        break;
    case 2:
        // Returns to the list page and hides page 1, the selection page.
        etat.page_fich = etat.page_liste;
        montrer_page(etat, etat.page_liste, 1);
        activer_ajout(etat, true);
        break;
    case 3:
        etat.page_fich = 1;
        montrer_page(etat, 1, etat.page_liste);
        activer_ajout(etat, false);
        break;
    case 4:
        etat.sel_manu = 1;
        // With shift 3, every row 1..lignes_sel() is marked -1, all nb_esp species count as
        // selected and the list is refilled; otherwise the adding is left to ajoute_sel.
        if (shift != 3) {
            etat.recherche->ajoute_sel(etat);
        } else {
            const qint32 n = etat.lignes_sel();
            for (qint32 i = 1; i <= n; ++i)
                etat.sel[size_t(i)][0] = -1;
            etat.nb_sel = etat.nb_esp;
            etat.recherche->remp_liste_sel(etat);
        }
        break;
    case 5:
        // When nothing was removed it returns before refocusing, so nothing at all has changed.
        if (!efface(etat)) return;
        break;
    case 6:
        etat.photo_cour = 1;
        etat.panneau.Box_photo = true;
        etat.ihm->rafraichir(Zone::Panneau);
        aff_photo(etat);
        break;
    case 7:
        etat.panneau.Box_photo = false;
        etat.panneau.box_obs = true;
        etat.ihm->rafraichir(Zone::Panneau);
        break;
    default:
        break;
    }
    if (page_valide(etat.page_fich)) etat.ihm->focus_liste(etat.page_fich);
}

void bout1_MouseDown(Etat& etat, int index, int bouton, int shift) {
    (void)bouton;
    // A disabled button takes no press.
    if (index < 0 || index > 7 || !etat.fiche.bout1_actif[size_t(index)]) return;
    etat.cpt_auto = 0;
    exec_bout_fich(etat, qint16(index), qint16(shift));
}

void bout1_KeyPress(Etat& etat, int index, int caractere) {
    (void)caractere;
    if (index < 0 || index > 7 || !etat.fiche.bout1_actif[size_t(index)]) return;
    etat.cpt_auto = 0;
    exec_bout_fich(etat, qint16(index), 0);
}
