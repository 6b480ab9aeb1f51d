#pragma once
// The text searches: by names (fields of f_nom_uti), by the two observation
// texts (f_obs) and by the origin text (f_phy). Each one marks in column 0 of
// sel the plants it examines, -1 when they match and 0 when not, and keeps
// that result in column 2 for "Texte" of the "Question ..." dialog.
#include <QString>

struct Etat;

// Name search: family, genus, species and cultivar begin with their field,
// the French name contains its field; every filled field must match. A plant
// whose family number is 0 is unmarked.
void rech_nom(Etat& etat);
// Observation search: observation 1 contains field 1, or observation 2
// contains field 2. A plant whose family number is 0 keeps its mark.
void rech_obs(Etat& etat);
// Origin search: the origin text contains the field. A plant whose family
// number is 0 keeps its mark.
void rech_phy(Etat& etat);

// The comparisons of the searches: letter case ignored, accented capitals
// included ("É" finds "é"), accents kept apart ("e" does not find "é"),
// ligatures as themselves ("œ" is not "oe"). The field is taken whole at its
// fixed width, trailing blanks included.
bool commence_par(const QString& champ, const QString& texte);
// Position of texte in champ, from 1; 0 when absent.
int position_texte(const QString& champ, const QString& texte);
