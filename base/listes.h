#pragma once
// Genus and species lists of the side panel's three pages, and their events.
#include <QtGlobal>

struct Etat;

void remp_liste_gen(Etat& etat, qint16 page, qint16 n);
void charge_idx_genre(Etat& etat);
void remp_liste_esp(Etat& etat, qint16 page, qint32 premier, qint32 nombre);
void nav_liste(Etat& etat, qint16 page, int touche);

// Setting a list's selected index from code runs its click handler, as a
// click does: these do both.
void choisir_genre(Etat& etat, int page, int index);
void choisir_espece(Etat& etat, int page, int index);

// Event handlers of the side panel's lists (shift: 1 Shift, 2 Ctrl, 4 Alt).
void liste_gen_Click(Etat& etat, int page);
void liste_esp_Click(Etat& etat, int page);
void liste_esp_MouseDown(Etat& etat, int page, int bouton, int shift);
// A key pressed in a species list: runs nav_liste, then moves the selection
// for Up and Down as the list does, which runs liste_esp_Click.
void liste_esp_KeyDown(Etat& etat, int page, int touche);
void liste_esp_MouseMove(Etat& etat, int page);
void liste_gen_MouseMove(Etat& etat, int page);
void prec_timer_Timer(Etat& etat);
void suiv_timer_Timer(Etat& etat);

// Key codes.
enum : int { TOUCHE_ENTREE = 13, TOUCHE_HAUT = 38, TOUCHE_BAS = 40 };
