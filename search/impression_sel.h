#pragma once
// The printed selection list and its dialog f_imp: the description of the
// search, which the user may edit, then every genus of the selection page
// with its species under it.
#include "impression.h"

struct Etat;

// Activation of f_imp: the description again, into Text1, each line
// followed by CR LF.
void f_imp_Form_Activate(Etat& etat);
// "Annule" (0) gives 0, "Ok" (1) gives -1; the dialog hides.
void f_imp_Command1_Click(Etat& etat, int index);

// The printout: Text1, then the genera of the selection page, each selected
// in turn so its species list refills, with a footer at the end of every
// page; the page's first genus is selected again at the end. Data failures
// are thrown as Erreur, with the lists where the layout stopped.
plateforme::Impression impression_sel(Etat& etat);
// Lays the printout out and prints it; a failure shows its message and
// nothing is sent to the printer.
void imp_sel(Etat& etat);
