#pragma once
// Photographs of the current plant: file names, the CD drive, display,
// navigation, auto mode and the zoom's geometry.
#include <QRect>
#include <QString>

struct Etat;

// Windows-form name of photograph k of the plant whose photo number is
// num_fiche, in a picture folder (which ends with a backslash).
QString fich_photo(const QString& dossier, int num_fiche, int photos_par_rep, int k);
QString cherche_cd(Etat& etat);
void aff_photo(Etat& etat);
void nav_photo(Etat& etat, qint16 action);
void bout3_MouseDown(Etat& etat, int index, int bouton, int shift);
void bout3_MouseMove(Etat& etat, int index);
void photo_timer_Timer(Etat& etat);
// Place of the zoom's picture for a window of the given outer size (twips).
QRect geometrie_zoom(int largeur, int hauteur);
// "&Exporte photo ": the picture shown onto the clipboard.
void commande_exporte_photo(Etat& etat);
