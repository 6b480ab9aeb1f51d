#pragma once
// The printed plant sheet.
#include "impression.h"

struct Etat;

// The printout of the current plant's sheet, from the sheet's captions, the
// plant record and its observation record.
plateforme::Impression imp_fiche(const Etat& etat);
// Prints it; a failure shows its message, ends the printout and gives false.
bool commande_imp_fiche(Etat& etat);
// The message of a failed printout, sheet or selection: "l'imprimante est
// introuvable !" for 482, the failure's number for any other; nothing for 0.
void message_impression(Etat& etat, int numero);
