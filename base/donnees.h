#pragma once
// The data set as start-up reads it: plant count, criteria titles and
// labels, first index records.
#include <QString>

struct Etat;

// rep_data & nom_base & ext.
QString fichier_donnees(const Etat& etat, const QString& ext);
// Length of a data file in bytes: a missing file fails with 53, a folder
// in its place with 75.
qint64 longueur_donnees(const QString& chemin);
// Whole plant records in the plant file; a missing file fails with 53.
qint16 calcule_nb_esp(const Etat& etat);
// ".lco": 21 texts for each of the 30 criteria into lib_crit; nb_val_crit.
void lit_lib_crit(Etat& etat);
// ".c_o": the first index record of each criterion into ndx_deb.
void lit_ndx_deb(Etat& etat);
// Sizes sel (rows 0..nb_esp, all 0) and serie_marq.
void dimensionne_sel(Etat& etat);
