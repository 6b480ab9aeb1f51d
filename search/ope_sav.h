#pragma once
// The criteria file dialog f_ope_sav: the criteria files of the user
// folder, the name of the file to open or to write, and, when opening, the
// preview of a clicked file. Its window mirrors etat_rech(etat).ope_sav.
#include <QString>

struct Etat;

// Outer heights in twips: normal, and with the warning panel uncovered.
constexpr int HAUTEUR_OPE_SAV = 3915;
constexpr int HAUTEUR_OPE_SAV_ALERTE = 4755;
// Outer height less the client area, as the design sizes the window.
constexpr int BORDS_OPE_SAV = 3915 - 3510;

void f_ope_sav_Form_Load(Etat& etat);
void f_ope_sav_Form_Activate(Etat& etat);
// A file of the list clicked: its name without the extension, and a preview.
void f_ope_sav_Fichier1_Click(Etat& etat, const QString& nom);
void f_ope_sav_bout_ok_Click(Etat& etat);
void f_ope_sav_bout_annul_Click(Etat& etat);
// Enter (13) acts as "Ok".
void f_ope_sav_fichname_KeyDown(Etat& etat, int touche);
// The name as the user typed it.
void f_ope_sav_fichname_Change(Etat& etat, const QString& texte);

// Loads the dialog when it is not loaded: its load handler runs.
void charger_ope_sav(Etat& etat);
// Unloads it: its next use starts from the design.
void decharger_ope_sav(Etat& etat);
// Captions the dialog, enables its file list for opening (not for saving)
// and shows it modally. True after "Ok" with a name that names a file of
// the user folder; otherwise the dialog is unloaded and the result is false.
bool montrer_ope_sav(Etat& etat, const QString& caption, bool ouvrir);
