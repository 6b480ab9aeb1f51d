/*
 * Maps the window designs' font names to installed families. Also turns Qt's keyboard modifiers
 * and mouse buttons into the numeric codes that the handlers report.
 */
#include "twips.h"

namespace plateforme {

QFont police(const QString& nom, double points, bool gras, bool italique) {
    // Names are compared regardless of case. A name that is not listed is passed on unchanged as
    // the family.
    const QString n = nom.toLower();
    QString famille = nom;
    // MS Sans Serif is about as wide as Arial; DejaVu Sans would not fit
    // the designs' labels.
    if (n == "arial" || n == "ms sans serif")
        famille = QStringLiteral("Liberation Sans");
    else if (n == "times new roman")
        famille = QStringLiteral("Liberation Serif");
    else if (n == "verdana")
        famille = QStringLiteral("DejaVu Sans");
    QFont f(famille);
    f.setPointSizeF(points);
    f.setBold(gras);
    f.setItalic(italique);
    // The hint lets font matching fall back to a sans-serif family when the named family is not
    // installed.
    f.setStyleHint(QFont::SansSerif);
    return f;
}

int etat_shift(Qt::KeyboardModifiers m) {
    // The flags add up, so Shift with Ctrl gives 3 and all three keys give 7.
    int s = 0;
    if (m & Qt::ShiftModifier)
        s |= 1;
    if (m & Qt::ControlModifier)
        s |= 2;
    if (m & Qt::AltModifier)
        s |= 4;
    return s;
}

int code_bouton(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        // Buttons other than left, right and middle give 0.
        return 0;
    }
}

} // namespace plateforme
