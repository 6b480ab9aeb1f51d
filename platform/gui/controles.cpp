#include "controles.h"

#include "twips.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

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

void marque_focus(QPainter& p, const QRect& r, const QColor& couleur) {
    p.save();
    // One pixel on, one off.
    QPen pointille(couleur, 1);
    pointille.setCosmetic(true);
    pointille.setDashPattern({1.0, 1.0});
    p.setPen(pointille);
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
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

QString legende_telle_quelle(const QString& texte) {
    return QString(texte).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QFont police_ajustee(const QFont& police, const std::function<bool(const QFontMetrics&)>& tient) {
    if (tient(QFontMetrics(police))) return police;
    auto forme = [&police](int largeur) {
        QFont f = police;
        f.setStretch(largeur);
        return f;
    };
    // Each width tried loads a font of its own, which costs far more than
    // measuring a text. A narrower form never holds less, so the narrowest
    // is tried first, and the widest that holds the text is found by halving.
    if (!tient(QFontMetrics(forme(LARGEUR_POLICE_MIN)))) return police;
    int tient_a = LARGEUR_POLICE_MIN, trop_large = 100;
    while (trop_large - tient_a > 1) {
        const int milieu = (tient_a + trop_large) / 2;
        if (tient(QFontMetrics(forme(milieu))))
            tient_a = milieu;
        else
            trop_large = milieu;
    }
    return forme(tient_a);
}

void ajuster_etiquette(QLabel* l, const QFont& police) {
    const int marge = l->margin();
    const QRect boite = l->contentsRect().adjusted(marge, marge, -marge, -marge);
    const QString texte = l->text();
    const bool plusieurs_lignes = l->wordWrap();
    l->setFont(police_ajustee(police, [&](const QFontMetrics& m) {
        if (!plusieurs_lignes) return m.horizontalAdvance(texte) <= boite.width();
        // The lines as the label wraps them.
        const int drapeaux = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        return m.boundingRect(0, 0, boite.width(), 2000, drapeaux, texte).height() <= boite.height();
    }));
}

void ajuster_case(QCheckBox* c, const QFont& police) {
    QStyleOptionButton o;
    o.initFrom(c);
    o.text = c->text();
    // What the style leaves beside its mark and the spacing after it.
    const int largeur = c->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, c).width();
    const QString texte = c->text();
    // The caption as drawn: "&&" shows one "&".
    c->setFont(police_ajustee(police, [&](const QFontMetrics& m) {
        return m.size(Qt::TextShowMnemonic, texte).width() <= largeur;
    }));
}

} // namespace plateforme
