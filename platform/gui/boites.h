#pragma once
// Message and input boxes with the codes of the window designs: 0 Ok only,
// 16 critical icon, 48 exclamation icon; and tool tips. Their texts are
// shown as they are, never read as markup.
#include <QString>

class QWidget;

namespace plateforme {

void boite_message(QWidget* parent, const QString& texte, int code, const QString& titre);
// The typed text; the empty text when cancelled.
QString boite_saisie(QWidget* parent, const QString& invite, const QString& titre, const QString& defaut);
// Gives w the tool tip texte, shown as it is, whatever markup it looks
// like: its lines unwrapped where they fit the screen's width, otherwise
// wrapped, a long folder or word too, so that it is never wider than the
// screen; no tip when texte is empty.
void bulle(QWidget* w, const QString& texte);

} // namespace plateforme
