#pragma once
// Series: fixed sets of plants prepared beforehand, one file per series in
// a numbered sub-folder of the user folder. A series named on the command
// line ("/1" to "/5") is loaded at start-up: page 2 of the side panel then
// holds the full list, and the user folder is the series' sub-folder for
// the rest of the run.
#include <QString>

struct Etat;

void lance_serie(Etat& etat);
// Fills page 2 with the genera of the series and shows it.
void remp_liste_serie(Etat& etat);
// The series a command line names: the highest of "/1" to "/5" present,
// 0 for none.
int numero_serie(const QString& ligne_commande);
