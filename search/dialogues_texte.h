#pragma once
// The three text search dialogs: f_nom_uti "Nomenclature" (names),
// f_phy "Origine" (origin text) and f_obs "Observations" (the two
// observation texts). Their fields are etat_rech(etat).textes; the windows
// mirror them and forward their events here.
#include "cote_recherche.h"

struct Etat;

// "Cherche": dial_ret -1, the dialog hidden.
void cherch_Click(Etat& etat, Dialogue d);
// "Annule": dial_ret 0, the dialog hidden.
void annul_Click(Etat& etat, Dialogue d);
// A key typed in a field of one of the dialogs, by its character code:
// Enter (13) acts as "Cherche". True when the key was taken.
bool champ_KeyPress(Etat& etat, Dialogue d, int code);
// Nomenclature rule of f_nom_uti at each activation: the genus, species and
// cultivar boxes are shown, except under the French names (4).
bool boites_noms_visibles(const Etat& etat);
// Unloads the three dialogs: their next showing starts with empty fields.
void detruire_dialogues_texte(Etat& etat);
