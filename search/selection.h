#pragma once
// The selection: marks in sel, the selection page of the side panel, and the
// kept selection file memo1.tmp.
#include <QString>

struct Etat;

void remp_liste_sel(Etat& etat);
void ajoute_sel(Etat& etat);
// "sv" saves the marks, "rt" merges the saved marks back; only while
// "&Garder sélection" is checked.
void memo_sel(Etat& etat, const QString& mode);
// Adds the genus entry of position g of the full genus list to a page's
// genus list, once per genus.
void ajoute_genre_page(Etat& etat, int page, int g);
