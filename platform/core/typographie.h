#pragma once
// Where a French text may break between lines. French puts a blank before
// ":", ";", "!", "?" and "»", after "«", and between a number and its unit;
// none of these blanks may end a line, or the next line would begin with the
// mark or the unit, or "«" would stand alone at a line's end.
#include <QString>

namespace plateforme {

// The no-break space a label keeps whole: U+00A0.
constexpr QChar BLANC_INSECABLE(0x00A0);

// Whether the blank at i (a space or a no-break space) is one of those
// blanks: the run of blanks it belongs to comes before one of the marks,
// after "«", or between a number and a unit ("20 °C", "1,20 m", "25 cm").
bool blanc_insecable(const QString& texte, qsizetype i);

// Whether a line may break at i: a blank there, no no-break space, and not
// one of the blanks above.
bool coupure_possible(const QString& texte, qsizetype i);

// texte with each of those blanks made a no-break space, so that what lays
// it out at blanks keeps the mark or the unit on the line of its word.
QString avec_blancs_insecables(const QString& texte);

} // namespace plateforme
