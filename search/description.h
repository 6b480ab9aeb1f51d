#pragma once
// The current search in words, and the four options of the "Question ..."
// dialog that the search and the selection read.
#include <QtGlobal>

struct Etat;

// Rebuilds the description into the lists of f_crit and f_ope_sav: one line
// per chosen value and filled text field, or the single line of a selection
// made by hand. It never changes the selection marks.
void aff_crit(Etat& etat);
// Sets a box of the "Question ..." dialog (0 "Texte", 1 "Multicritère",
// 2 "Base entière", 3 "Inverser") from code; a change runs its click
// handler, as a click does.
void cocher_op1(Etat& etat, int index, qint16 valeur);
// Click handler of those boxes: the description again.
void f_crit_op1_Click(Etat& etat, int index);

// Answers of the "Question ..." dialog in dial_ret: its three buttons, and
// the answer after a press with "Base entière" ticked, which the dispatcher
// leaves alone since the dialog has already shown the whole base.
enum : qint16 {
    REP_CRIT_CHERCHE = 0,
    REP_CRIT_ANNULE = 1,
    REP_CRIT_MULTICRITERE = 2,
    REP_CRIT_BASE_ENTIERE = 3
};
// Activate handler of the dialog (it centres itself first): the description.
void f_crit_Form_Activate(Etat& etat);
// Button index pressed: 0 "Cherche", 1 "Annule", 2 "Multicritère ...".
// With "Base entière" ticked every plant is selected and the selection page
// is rebuilt, whichever button it was.
void f_crit_bout_Click(Etat& etat, int index);
