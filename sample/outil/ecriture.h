#pragma once
// Lays a checked data set out in the program's files, through the program's
// own record and text writers.
#include "modele.h"

#include <QString>

namespace exemple {

struct Options {
    bool photos = true;    // draw the plants' photographs
    bool creation = false; // also write the authoring file phcoll.ini
    int photos_copie = 2;  // plants whose photographs also go to copie\ (tried first)
};

struct Bilan {
    int plantes = 0;
    int photos = 0;
    int enreg_ndx = 0;
    QString racine; // Windows form of the output folder
};

// Writes tavelo.ini, data\, uti\, uti2\, copie\ and cd\annu\ima\ into the
// output folder (host path), creating the folders that are missing. Throws
// ErreurSource or Erreur.
Bilan ecrire_jeu(const Donnees& d, const QString& dossier_hote, const Options& o);

// First index record of each criterion 1..30 and the number of records:
// single-choice value v of c is record deb[c] + v - 1, multi-choice value v
// is deb[c] + v (deb[c] itself stays unused).
struct PlanIndex {
    std::array<int, NB_CRITERES + 1> deb{};
    int nb_enreg = 0;
};
PlanIndex plan_index(const Donnees& d);

} // namespace exemple
