#pragma once
// The printer: a printout is laid out as a PDF document and handed to the
// default printer's print system, or written to a PDF file when TAVELO_PDF
// names one. Tab columns are multiples of the average character width of
// the font in force.
#include "impression.h"

#include <QStringList>
#include <functional>
#include <memory>

class QFontMetricsF;
class QPdfWriter;

namespace plateforme {

// The pieces a printed line is broken into so that none runs past the
// printable width: at the last blank that fits where a line may break
// (typographie.h), or, in a run without such blanks longer than the width,
// at the edge itself. Blanks at a break and at the end take no room; a line
// that fits stays whole. Takes time in proportion to the text's length: only
// pieces about a line long are measured.
QStringList couper_ligne(const QString& texte, double largeur, const QFontMetricsF& m);
// The same, each piece measured whole by mesure (its width) rather than by
// m; single characters, a first guess at where a piece ends, are still
// measured by m.
QStringList couper_ligne(const QString& texte, double largeur, const QFontMetricsF& m,
                         const std::function<double(const QString&)>& mesure);

// 0 when printed, or when the print system took the job; 482 when there is
// no printer, or when the print system, asked for it, does not answer
// within a few seconds; 484 when the print system refused the job; 76 when
// the folder of the PDF file does not exist; 75 when the PDF file cannot be
// written there (no right to write, a folder of that name, a disk that
// fills up), or the document for the print system cannot be.
int imprimer(const Impression& doc);

// The lines imprimer prints a line of text in, at a tab column in a font:
// the same page, font and column, broken by couper_ligne; each of them,
// printed alone at that column, stays whole. It keeps its own page, so many
// lines are measured for the cost of one.
class Mesureur {
  public:
    Mesureur();
    ~Mesureur();
    Mesureur(const Mesureur&) = delete;
    Mesureur& operator=(const Mesureur&) = delete;
    // police: a font operation; one without a name is the printer's own
    // font, in force until a printout sets one.
    QStringList lignes(const OpImpression& police, const QString& texte, int colonne) const;

  private:
    std::unique_ptr<QPdfWriter> page_;
};

} // namespace plateforme
