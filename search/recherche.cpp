#include "recherche.h"

#include "selection.h"

void Recherche::remp_liste_sel(Etat& etat) { ::remp_liste_sel(etat); }
void Recherche::ajoute_sel(Etat& etat) { ::ajoute_sel(etat); }
