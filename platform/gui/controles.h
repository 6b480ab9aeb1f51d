#pragma once
// Controls as the window designs make them: placed in pixels from twips,
// named, in a design font, coloured with 24-bit values (blue in the high byte).
#include <QFont>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

class QCheckBox;
class QColor;
class QFontMetrics;
class QLabel;
class QPainter;
class QPushButton;
class QWidget;

namespace plateforme {

// Fills the widget's ground with a colour and, when given, colours its text.
void couleurs(QWidget* w, std::optional<quint32> fond, std::optional<quint32> texte = std::nullopt);
// A label of plain text.
QLabel* etiquette(QWidget* parent, const QString& nom, const QString& texte, const QRect& place,
                  const QFont& police, Qt::Alignment alignement = Qt::AlignLeft | Qt::AlignTop);
QPushButton* bouton(QWidget* parent, const QString& nom, const QString& texte, const QRect& place,
                    const QFont& police);
// A caption for a button, a check box or a frame that shows a text of the
// data as it is written: such a control takes "&x" for a shortcut to x.
QString legende_telle_quelle(const QString& texte);

// The designs' boxes were sized for Windows' fonts. Liberation Sans, which
// stands in for them, sets some texts a little wider than their box holds,
// and Qt rounds its wrapped lines up to 13 pixels at 8.25 points. Such a
// text is drawn in its font narrowed just enough to show whole, down to a
// semi-condensed width (87 % of the font's); a text that needs more keeps
// the full width and is cut at its box.
constexpr int LARGEUR_POLICE_MIN = QFont::SemiCondensed;

// The widest of police and its narrowed forms, down to LARGEUR_POLICE_MIN,
// for which tient is true; police itself when none is.
QFont police_ajustee(const QFont& police, const std::function<bool(const QFontMetrics&)>& tient);
// The mark of a control that has the keyboard focus, where the style draws
// none: a dotted frame along the inside of r, as Windows draws it.
void marque_focus(QPainter& p, const QRect& r, const QColor& couleur);
// Gives a label police, narrowed where that makes its text fit its box: on
// one line, or in the wrapped lines of a label that wraps.
void ajuster_etiquette(QLabel* l, const QFont& police);
// Gives a check box police, narrowed where that makes its caption fit beside
// the style's mark.
void ajuster_case(QCheckBox* c, const QFont& police);

} // namespace plateforme
