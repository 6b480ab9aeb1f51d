#pragma once
// The export options dialog f_export: which columns, which separator, which
// file type and name. Its choices live in the search state (exp) for the
// whole run; the export reads them once the dialog is hidden.
#include <QString>

struct Etat;

// Activation: the folder label reads "dans " and the user folder; the
// warning is hidden.
void f_export_Form_Activate(Etat& etat);
// "Ok": -1 and hidden when a name column ("Famille" to "Nom Français") is
// ticked and the file name names a file of the user folder; otherwise the
// warning or the message about the name shows and the dialog stays open,
// dial_ret unchanged.
void f_export_bout_ok_Click(Etat& etat);
// "Annuler": 0 and hidden.
void f_export_bout_annul_Click(Etat& etat);
// A field box clicked (its value already changed): the warning hides.
void f_export_op1_Click(Etat& etat, int index);
// A file type chosen: the extension label takes its caption.
void f_export_op3_Click(Etat& etat, int index);
// Captions of the file type options ".txt", ".doc", ".xls".
QString legende_op3(int index);
