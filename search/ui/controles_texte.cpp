/*
 * Builds the controls of the text search dialogs at positions given in twips, all in the same 8.25
 * font: a line edit whose keys go first to its KeyPress handler, and labels and buttons made
 * through the platform helpers.
 */
#include "controles_texte.h"

#include "controles.h"
#include "twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using plateforme::police;
using plateforme::rect_twips;

namespace controles_texte {

namespace {
const QString POLICE = QStringLiteral("MS Sans Serif");
}

ZoneTexte::ZoneTexte(QWidget* parent, const QString& nom, int gauche, int haut, int largeur, int hauteur)
    : QLineEdit(parent) {
    setObjectName(nom);
    setGeometry(rect_twips(gauche, haut, largeur, hauteur));
    setFont(police(POLICE, 8.25, true));
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
}

void ZoneTexte::keyPressEvent(QKeyEvent* e) {
    int code = 0;
    // Return and Enter both report 13; another key reports the first character of its text, and a
    // key with no text (arrows, modifiers) reports 0 and goes straight to QLineEdit.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        code = 13;
    else if (!e->text().isEmpty())
        code = e->text().at(0).unicode();
    // KeyPress may be empty; when it is empty or returns false, QLineEdit handles the key as
    // usual, so the character is typed.
    if (code != 0 && KeyPress && KeyPress(code)) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

QLabel* etiquette(QWidget* parent, const QString& nom, const QString& legende, int gauche, int haut,
                  int largeur, int hauteur, qint64 couleur) {
    QLabel* l = plateforme::etiquette(parent, nom, legende, rect_twips(gauche, haut, largeur, hauteur),
                                      police(POLICE, 8.25));
    // A negative couleur leaves the label's text colour as the platform gives it.
    if (couleur >= 0) plateforme::couleurs(l, std::nullopt, quint32(couleur));
    return l;
}

QPushButton* bouton(QWidget* parent, const QString& nom, const QString& legende, int gauche, int haut,
                    int largeur, int hauteur) {
    return plateforme::bouton(parent, nom, legende, rect_twips(gauche, haut, largeur, hauteur),
                              police(POLICE, 8.25, true));
}

} // namespace controles_texte
