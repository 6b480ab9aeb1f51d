#pragma once
// The multicriteria window f_rech as logic: its tabs, the laying-out of a
// tab from the tab layout and the criteria labels, the stored choices on the
// boxes, the tab colours, the hover texts, the nine box handlers and the
// five buttons. The window (search/ui/f_rech) mirrors etat_rech().f_rech and
// forwards the user's actions here.
#include <QtGlobal>

struct Etat;

// Result of the buttons "Annule" and "Question ..." (0 with Shift alone).
enum : qint16 { REP_RECH_CHERCHE = 0, REP_RECH_ANNULE = 1, REP_RECH_QUESTION = 4 };

// Boxes of group 1..9: 20 in frames 1..3, 9 in frames 4..9.
int nb_coches(int groupe);

// Load handler, run once at start-up: the tab file, the tab captions and
// masks, then tab 1.
void f_rech_Form_Load(Etat& etat);
// Activate handler (the window centres itself first): the current tab again,
// which shows choices changed while the window was hidden.
void f_rech_Form_Activate(Etat& etat);

// Selects tab index (1..10).
void lab_ongl_Click(Etat& etat, int index);
void lab_masq_Click(Etat& etat, int index);
// Lays out tab t: frames, captions, caption colours, visible boxes.
void aff_onglet(Etat& etat, int t);
// Sets the boxes of tab t from the stored choices.
void aff_coches(Etat& etat, int t);
// Flags the tabs that hold a choice and recolours the ten tabs.
void coul_onglets(Etat& etat);
// Caption colour of a frame showing criterion c.
quint32 coul_crit(const Etat& etat, int c);

// Hover over tab label index, y in twips inside the label.
void lab_ongl_MouseMove(Etat& etat, int index, int y);
// Hover over the window's background or one of its shapes.
void f_rech_Form_MouseMove(Etat& etat);

// Sets box index of group groupe from code; a change runs the box's click
// handler at once, as in the window.
void regler_coche(Etat& etat, int groupe, int index, qint16 valeur);
// Box index of group groupe was clicked; its value has already changed.
void Coche_Click(Etat& etat, int groupe, int index);

// A mouse button went down on button index (0 "Cherche", 1 "Annule",
// 2 "Tout", 3 "Ecran", 4 "Question ..."); bouton is not looked at, shift is
// the modifier state (1 Shift, 2 Ctrl, 4 Alt, added).
void bout_MouseDown(Etat& etat, int index, int bouton, int shift);

// "Recherche combinée": its click handler does nothing; the dispatcher and
// the criteria files untick it.
void f_rech_op2_Click(Etat& etat);
void decocher_op2(Etat& etat);
