/*
 * Button handlers shared by the text-search dialogs: the search button answers -1 and cancel
 * answers 0 through repondre, and Enter in a field searches.
 */
#include "dialogues_texte.h"

#include "etat.h"
#include "etat_recherche.h"

void cherch_Click(Etat& etat, Dialogue d) {
    repondre(etat, d, -1);
}

void annul_Click(Etat& etat, Dialogue d) {
    repondre(etat, d, 0);
}

bool champ_KeyPress(Etat& etat, Dialogue d, int code) {
    // Only key code 13, carriage return, presses the search button; true tells the caller the key
    // was handled.
    if (code != 13) return false;
    cherch_Click(etat, d);
    return true;
}

bool boites_noms_visibles(const Etat& etat) {
    // Nomenclature 4 is "Nom Français", the only one that hides the name boxes.
    return etat.nomencl != 4;
}

void detruire_dialogues_texte(Etat& etat) {
    EtatRecherche& r = etat_rech(etat);
    for (const Dialogue d : {Dialogue::f_nom_uti, Dialogue::f_phy, Dialogue::f_obs})
        r.ihm->detruire(d);
    // Closing the dialogs also empties the eight text fields.
    r.textes = ChampsTexte{};
}
