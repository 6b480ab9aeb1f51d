#pragma once
// Message and input boxes with the codes of the window designs: 0 Ok only,
// 16 critical icon, 48 exclamation icon.
#include <QString>

class QWidget;

namespace plateforme {

void boite_message(QWidget* parent, const QString& texte, int code, const QString& titre);
// The typed text; the empty text when cancelled.
QString boite_saisie(QWidget* parent, const QString& invite, const QString& titre, const QString& defaut);

} // namespace plateforme
