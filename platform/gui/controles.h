#pragma once
// Controls as the window designs make them: placed in pixels from twips,
// named, in a design font, coloured with 24-bit values (blue in the high byte).
#include <QFont>
#include <QRect>
#include <QString>
#include <optional>

class QLabel;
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

} // namespace plateforme
