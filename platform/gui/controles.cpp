#include "controles.h"

#include "twips.h"

#include <QLabel>
#include <QPushButton>

namespace plateforme {

void couleurs(QWidget* w, std::optional<quint32> fond, std::optional<quint32> texte) {
    QPalette p = w->palette();
    // The ground is filled with the widget's background role: the window
    // colour for most, the button colour for check boxes and buttons.
    const QPalette::ColorRole role = w->backgroundRole();
    // Redrawing a tab strip sets the same colours again and again.
    const bool meme_fond = !fond || (w->autoFillBackground() && p.color(role) == couleur(*fond));
    const bool meme_texte = !texte || p.color(QPalette::WindowText) == couleur(*texte);
    if (meme_fond && meme_texte) return;
    if (fond) {
        w->setAutoFillBackground(true);
        p.setColor(role, couleur(*fond));
    }
    if (texte) p.setColor(QPalette::WindowText, couleur(*texte));
    w->setPalette(p);
}

QLabel* etiquette(QWidget* parent, const QString& nom, const QString& texte, const QRect& place,
                  const QFont& police, Qt::Alignment alignement) {
    auto* l = new QLabel(texte, parent);
    l->setObjectName(nom);
    l->setGeometry(place);
    l->setFont(police);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(alignement);
    return l;
}

QPushButton* bouton(QWidget* parent, const QString& nom, const QString& texte, const QRect& place,
                    const QFont& police) {
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    b->setGeometry(place);
    b->setFont(police);
    return b;
}

} // namespace plateforme
