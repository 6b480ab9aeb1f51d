#pragma once
// The sheet's button bar: previous and next species, list and selection
// pages, add and remove, photo and observation boxes.
#include <QtGlobal>

struct Etat;

void exec_bout_fich(Etat& etat, qint16 action, qint16 shift);
// Mouse press and character key on a button of the bar.
void bout1_MouseDown(Etat& etat, int index, int bouton, int shift);
void bout1_KeyPress(Etat& etat, int index, int caractere);
