#pragma once
// The current search in words, and the four options of the "Question ..."
// dialog that the search and the selection read.
#include <QtGlobal>

struct Etat;

// Rebuilds the description into the lists of f_crit and f_ope_sav: one line
// per chosen value and filled text field, or the single line of a selection
// made by hand. With "Texte" ticked it also takes the marks of the last text
// search back into the selection.
void aff_crit(Etat& etat);
// Sets a box of the "Question ..." dialog (0 "Texte", 1 "Multicritère",
// 2 "Base entière", 3 "Inverser") from code; a change runs its click
// handler, as a click does.
void cocher_op1(Etat& etat, int index, qint16 valeur);
// Click handler of those boxes: the description again.
void f_crit_op1_Click(Etat& etat, int index);
