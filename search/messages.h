#pragma once
// The progress window "Recherche en cours ..." and the message window
// "Aucune sélection  en cours ...", as logic.
struct Etat;

// Paint handler of the progress window, run once as it is drawn just before
// a search: the kept selection is saved while "&Garder sélection" is
// checked; otherwise the selection no longer counts as made by hand.
void f_mess_Form_Paint(Etat& etat);
// "Ok", or a click on the message: the message window goes.
void f_messag_Command1_Click(Etat& etat);
void f_messag_Label1_Click(Etat& etat);
