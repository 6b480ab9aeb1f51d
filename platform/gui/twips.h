#pragma once
// Twips (1/1440 inch) to pixels at 96 dpi, and the colours of the window
// designs (24-bit values with blue in the high byte).
#include <QColor>
#include <QFont>
#include <QRect>
#include <QtGlobal>

namespace plateforme {

constexpr int TWIPS_PAR_PIXEL = 15;

constexpr int px(double twips) { return int(twips / TWIPS_PAR_PIXEL + (twips >= 0 ? 0.5 : -0.5)); }
constexpr int twips(int pixels) { return pixels * TWIPS_PAR_PIXEL; }
inline QRect rect_twips(double gauche, double haut, double largeur, double hauteur) {
    return QRect(px(gauche), px(haut), px(largeur), px(hauteur));
}
inline QColor couleur(quint32 bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// The design fonts: Arial and Times New Roman have metric twins
// (Liberation), and MS Sans Serif takes Arial's; Verdana falls back to DejaVu Sans.
QFont police(const QString& nom, double points, bool gras = false, bool italique = false);

// Shift state of the mouse and key handlers: 1 Shift, 2 Ctrl, 4 Alt.
int etat_shift(Qt::KeyboardModifiers m);
// Mouse button: 1 left, 2 right, 4 middle.
int code_bouton(Qt::MouseButton b);

} // namespace plateforme
