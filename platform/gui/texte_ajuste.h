#pragma once
// A text of the data in a box of the window designs: whole where the box can
// hold it, narrowed where a little width is missing, else cut after a whole
// word with an ellipsis, so that no part of a line below the box is drawn.
#include <QFont>
#include <QString>
#include <functional>

class QLabel;

namespace plateforme {

// The mark of a cut text: "…".
constexpr QChar POINTS_SUSPENSION(0x2026);

// What to show of texte in a box that tient tells whether a text fits:
// texte itself when it fits (blanks at its end draw nothing and are not
// measured); otherwise its beginning up to the last whole word with which,
// followed by "…", it fits, leaving out a comma, semicolon, colon, dash or
// opening bracket or quote after that word; when not even the first word
// fits so, as many of its characters as fit before "…"; "…" alone, or the
// empty text, when nothing more fits. A word ends only at a blank where a
// line may break (typographie.h), so "20 °C" and "bleues :" are never split.
// tient is asked a number of times that grows with the logarithm of the
// number of words, not with it.
QString texte_coupe(const QString& texte, const std::function<bool(const QString&)>& tient);

// Whether texte, in the metrics m, fits the label's box as the label lays
// it out: on one line, or wrapped at its width when it wraps, every line
// within its height down to its descent.
bool tient_dans(const QLabel* l, const QFontMetrics& m, const QString& texte);

// Writes texte into the label: whole in police or, where that is needed, in
// a narrower form of it down to LARGEUR_POLICE_MIN; a text that does not fit
// even so is cut by texte_coupe and shown in police. The blanks where a line
// may not break are written as no-break spaces, so that the label breaks
// its lines where they were measured.
void ecrire_ajuste(QLabel* l, const QString& texte, const QFont& police);

} // namespace plateforme
