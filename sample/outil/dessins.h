#pragma once
// Pictures drawn for the sample data set: the plants' photographs, the
// dialog background and the glossary pictures.
#include "modele.h"

#include <QImage>
#include <QList>
#include <QPair>

namespace exemple {

constexpr int LARGEUR_PHOTO = 288; // the photo control's ratio, 4035 / 5595
constexpr int HAUTEUR_PHOTO = 400;

// Photograph k (1..9) of a plant: a drawing in the plant's dominant colour,
// its flower shape and habit, seen differently for each k.
QImage dessiner_photo(const Donnees& d, const Plante& p, int k);
// fd_bt.jpg: a light background for the dialogs.
QImage dessiner_fond();
// Glossary pictures aide\<code>.bmp, by three-letter code.
QList<QPair<QString, QImage>> dessiner_aide();

} // namespace exemple
