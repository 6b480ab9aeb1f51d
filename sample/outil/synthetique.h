#pragma once
// A synthetic data set of up to 3000 plants for benchmarks: generated names
// and coherent random values, one genus of 999 species when the count allows
// it, no photographs.
#include "modele.h"

namespace exemple {

// Keeps the criteria, families, tab layout and photo types of modele and
// replaces its plants by n generated ones (1..3000).
Donnees synthetique(const Donnees& modele, int n);

// Species in the biggest genus of a synthetic set of n plants.
int taille_grand_genre(int n);

} // namespace exemple
