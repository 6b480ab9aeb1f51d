#pragma once
// The tab layout of the multicriteria window and the criteria choices.
struct Etat;

// Reads the tab file ".mnu": the caption of each of the ten tabs and the
// criterion of each of its nine frames.
void lit_onglets(Etat& etat);
// Clears the criteria choices.
void raz_crit(Etat& etat);
