#include "controles_texte.h"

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
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        code = 13;
    else if (!e->text().isEmpty())
        code = e->text().at(0).unicode();
    if (code != 0 && KeyPress && KeyPress(code)) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

QLabel* etiquette(QWidget* parent, const QString& nom, const QString& legende, int gauche, int haut,
                  int largeur, int hauteur, qint64 couleur) {
    auto* l = new QLabel(legende, parent);
    l->setObjectName(nom);
    l->setGeometry(rect_twips(gauche, haut, largeur, hauteur));
    l->setFont(police(POLICE, 8.25));
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (couleur >= 0) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, plateforme::couleur(quint32(couleur)));
        l->setPalette(p);
    }
    return l;
}

QPushButton* bouton(QWidget* parent, const QString& nom, const QString& legende, int gauche, int haut,
                    int largeur, int hauteur) {
    auto* b = new QPushButton(legende, parent);
    b->setObjectName(nom);
    b->setGeometry(rect_twips(gauche, haut, largeur, hauteur));
    b->setFont(police(POLICE, 8.25, true));
    return b;
}

} // namespace controles_texte
