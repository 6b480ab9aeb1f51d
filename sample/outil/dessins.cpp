/*
 * Paints illustrative plant photographs, a dialog background and two small help pictures with
 * QPainter. dessiner_photo turns a plant's criteria into an Aspect (shape, flower and leaf
 * colours, habit, relative height). It seeds a QRandomGenerator from the sheet number and photo
 * index and hands painter, generator and Aspect to a Peintre, whose leaf, petal, heart, spike,
 * flower and mound primitives the scene functions combine. Peintre keeps references to all three,
 * so they must outlive it. Every random draw advances the one shared generator, so adding,
 * removing or reordering a draw changes the rest of that picture, while the same plant and index
 * always give the same image.
 */
#include "dessins.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>

namespace exemple {

namespace {

// The shape une_fleur switches on; Simple is what aspect() leaves when no inflorescence label
// matches.
enum class Forme { Simple, Capitule, Pompon, Trompette, Epi, Ombelle, Feuillage, Fruits };

// What the drawing takes from the plant's criteria.
struct Aspect {
    Forme forme = Forme::Simple;
    // fleur() takes an index modulo this list's size, so it must not be empty when flowers are
    // drawn; aspect() always adds a default pink when no label gives a colour.
    QList<QColor> fleurs;               // dominant colours, in order
    // feuille() also indexes modulo the size; couleurs_feuillage always returns at least one
    // colour, and the background and help pictures fill it themselves.
    QList<QColor> feuilles;             // foliage colours
    bool retombant = false;             // trailing habit used in hanging baskets
    bool grimpant = false;              // climbing habit
    // Set by aspect() from criterion 1: 0.7 + 0.12 per step.
    double taille = 1.0;                // relative height of the plant
    QColor coeur = QColor(120, 70, 20); // flower centre
};

// p.multi[c] is read from index 1, so flag k names libelles[k - 1]; with libelles {"blanc",
// "jaune"} and only multi[c][2] set, the result is {"jaune"}.
QStringList valeurs(const Donnees& d, const Plante& p, int c) {
    QStringList l;
    for (int k = 1; k <= d.criteres[c].libelles.size(); ++k)
        if (p.multi[c][k]) l << d.criteres[c].libelles[k - 1];
    return l;
}

// crit[c] holds a 1-based choice and 0 for none, which gives an empty string; value() also gives
// an empty string for a choice past the end of the list.
QString valeur(const Donnees& d, const Plante& p, int c) {
    return p.crit[c] > 0 ? d.criteres[c].libelles.value(p.crit[c] - 1) : QString();
}

// An unknown label gives an empty list, so it adds no colour in aspect(); "multicolore" adds five
// colours that fleur(i) then cycles through.
QList<QColor> couleurs(const QString& libelle) {
    static const QHash<QString, QList<QColor>> t = {
        {"blanc", {QColor(250, 250, 244)}},
        {"crème", {QColor(245, 233, 190)}},
        {"jaune", {QColor(247, 206, 32)}},
        {"orange", {QColor(241, 134, 22)}},
        {"saumon", {QColor(245, 150, 120)}},
        {"rouge", {QColor(205, 26, 34)}},
        {"rose", {QColor(238, 112, 162)}},
        {"violet", {QColor(122, 66, 170)}},
        {"bleu", {QColor(74, 112, 214)}},
        {"pourpre", {QColor(124, 30, 82)}},
        {"vert", {QColor(150, 196, 70)}},
        {"argenté", {QColor(205, 210, 214)}},
        {"bronze", {QColor(140, 88, 44)}},
        {"multicolore",
         {QColor(205, 26, 34), QColor(247, 206, 32), QColor(241, 134, 22), QColor(238, 112, 162),
          QColor(122, 66, 170)}},
    };
    return t.value(libelle);
}

QList<QColor> couleurs_feuillage(const QString& libelle) {
    static const QHash<QString, QList<QColor>> t = {
        {"vert clair", {QColor(140, 190, 80)}},
        {"vert moyen", {QColor(84, 148, 58)}},
        {"vert foncé", {QColor(44, 104, 44)}},
        {"bronze", {QColor(120, 78, 40)}},
        {"pourpre", {QColor(96, 30, 60)}},
        {"argenté", {QColor(205, 210, 214)}},
        {"panaché", {QColor(96, 150, 60), QColor(226, 226, 170)}},
        {"multicolore",
         {QColor(150, 30, 60), QColor(190, 205, 70), QColor(110, 40, 110), QColor(90, 150, 60)}},
        {"jaune doré", {QColor(196, 198, 60)}},
        {"vert glauque", {QColor(118, 160, 150)}},
    };
    // Any unknown or empty label falls back to the medium green, so the foliage list is never
    // empty.
    return t.value(libelle, {QColor(84, 148, 58)});
}

Aspect aspect(const Donnees& d, const Plante& p) {
    Aspect a;
    const QStringList fleurs = valeurs(d, p, 24);
    const QStringList attrait = valeurs(d, p, 26);
    // The first test that matches wins: without "fleurs" among the attractions the plant is Fruits
    // or Feuillage; otherwise spike, umbel, trumpet, pompon and head are tried in that order, so a
    // plant both "en épi" and "doubles" is drawn as Epi.
    if (!attrait.contains("fleurs"))
        a.forme = attrait.contains("fruits") ? Forme::Fruits : Forme::Feuillage;
    else if (fleurs.contains("en épi") || fleurs.contains("plumeuses"))
        a.forme = Forme::Epi;
    else if (fleurs.contains("en ombelle") || fleurs.contains("en grappe"))
        a.forme = Forme::Ombelle;
    else if (fleurs.contains("en trompette") || fleurs.contains("en clochette"))
        a.forme = Forme::Trompette;
    else if (fleurs.contains("doubles") || fleurs.contains("globuleuses"))
        a.forme = Forme::Pompon;
    else if (fleurs.contains("en capitule"))
        a.forme = Forme::Capitule;
    // Colours are appended in the criterion's order, so the first label ticked decides the heart
    // colour below.
    for (const QString& c : valeurs(d, p, 30))
        a.fleurs += couleurs(c);
    // Fruits of a foliage plant are red whatever its dominant colour.
    if (a.forme == Forme::Fruits && attrait.contains("feuillage")) a.fleurs = {QColor(205, 26, 34)};
    if (a.fleurs.isEmpty()) a.fleurs << QColor(238, 112, 162);
    a.feuilles = couleurs_feuillage(valeur(d, p, 7));
    // A first colour with red above 230 and green above 180 gets a brown heart: blanc (250, 250,
    // 244) and jaune (247, 206, 32) do, while orange (241, 134, 22) fails the green test and gets
    // the golden one.
    if (a.fleurs.first().red() > 230 && a.fleurs.first().green() > 180)
        a.coeur = QColor(150, 80, 20); // yellow or white flowers: a brown heart
    else
        a.coeur = QColor(250, 210, 60);
    const QString port = valeur(d, p, 2);
    // Trailing needs both the trailing habit and the first value of criterion 25; the habit alone
    // falls through to the other scenes.
    a.retombant = port == "port retombant" && p.multi[25][1];
    a.grimpant = port == "port grimpant";
    // crit[1] of 0 gives 0.7 and 5 gives 1.3; only scene_vue reads it, for the mound's height and
    // the size of its spikes.
    a.taille = 0.7 + 0.12 * p.crit[1];
    return a;
}

// Drawing primitives over one painter, one generator and one Aspect. une_feuille, petales and the
// fruit and spike florets transform inside save/restore, so positions are always in the caller's
// frame; coeur and epi leave their pen and brush set, so callers set their own before drawing
// anything else.
class Peintre {
  public:
    Peintre(QPainter& g, QRandomGenerator& h, const Aspect& a) : g_(g), h_(h), a_(a) {}

    // generateDouble() is in [0, 1), so the result lies in [de, a); each call consumes one value
    // from the shared generator.
    double au_hasard(double de, double a) { return de + (a - de) * h_.generateDouble(); }
    // Cycles through the colours: with three colours, i = 4 gives the second.
    QColor fleur(int i) const { return a_.fleurs[i % a_.fleurs.size()]; }
    QColor feuille(int i) const { return a_.feuilles[i % a_.feuilles.size()]; }

    // In a frame moved to base and turned by angle degrees, the blade points up (negative y) and
    // ends at distance longueur; two quadratic curves bulging by largeur at 45% of its length form
    // it, shaded across its width, with a midrib reaching 88% of the length.
    void une_feuille(QPointF base, double angle, double longueur, double largeur, QColor c) {
        g_.save();
        g_.translate(base);
        g_.rotate(angle);
        QPainterPath p;
        p.moveTo(0, 0);
        p.quadTo(largeur, -longueur * 0.45, 0, -longueur);
        p.quadTo(-largeur, -longueur * 0.45, 0, 0);
        QLinearGradient gr(-largeur, 0, largeur, 0);
        gr.setColorAt(0, c.lighter(118));
        gr.setColorAt(1, c.darker(128));
        g_.setPen(QPen(c.darker(160), 0.8));
        g_.setBrush(gr);
        g_.drawPath(p);
        g_.setPen(QPen(c.darker(175), 1.0));
        g_.drawLine(QPointF(0, -2), QPointF(0, -longueur * 0.88));
        // Restoring brings back the transform, pen and brush, so the next leaf is placed in the
        // caller's coordinates.
        g_.restore();
    }

    // Each petal is an ellipse running from c out along negative y, r long and r * largeur wide,
    // turned by rot + i * 360 / n; with n = 5 the petals are 72 degrees apart.
    void petales(QPointF c, double r, int n, double largeur, QColor coul, double rot) {
        for (int i = 0; i < n; ++i) {
            g_.save();
            g_.translate(c);
            g_.rotate(rot + i * 360.0 / n);
            QRadialGradient gr(QPointF(0, 0), r);
            gr.setColorAt(0, coul.darker(118));
            gr.setColorAt(0.55, coul);
            gr.setColorAt(1, coul.lighter(112));
            g_.setBrush(gr);
            g_.setPen(QPen(coul.darker(140), 0.6));
            g_.drawEllipse(QRectF(-r * largeur / 2, -r, r * largeur, r * 0.98));
            g_.restore();
        }
    }

    // The gradient's centre is shifted up and left by 0.3 r for a highlight; the pen is left as
    // NoPen.
    void coeur(QPointF c, double r) {
        QRadialGradient gr(c - QPointF(r * 0.3, r * 0.3), r * 1.4);
        gr.setColorAt(0, a_.coeur.lighter(130));
        gr.setColorAt(1, a_.coeur.darker(130));
        g_.setBrush(gr);
        g_.setPen(Qt::NoPen);
        g_.drawEllipse(c, r, r);
    }

    // A stem of height hauteur rises from base with at least 8 florets, one per 6 units (hauteur
    // 120 gives 20). Floret i sits from 20% up to near the top as t grows, narrows to 40% of
    // largeur at the top, alternates sides by parity and leans 30 to 50 degrees outward.
    void epi(QPointF base, double hauteur, double largeur, QColor coul) {
        // The stem is never thinner than 0.8, however narrow the spike.
        g_.setPen(QPen(feuille(0).darker(130), qMax(0.8, largeur * 0.04)));
        g_.drawLine(base, base - QPointF(0, hauteur));
        const int n = qMax(8, int(hauteur / 6));
        for (int i = 0; i < n; ++i) {
            const double t = double(i) / n;
            const double w = largeur * (1.0 - 0.6 * t);
            const QPointF c = base - QPointF(0, hauteur * (0.2 + 0.8 * t));
            const int cote = i % 2 ? 1 : -1;
            g_.save();
            g_.translate(c + QPointF(cote * w * 0.18, 0));
            g_.rotate(cote * au_hasard(30, 50));
            QRadialGradient gr(QPointF(0, 0), w * 0.4);
            gr.setColorAt(0, coul.lighter(115));
            gr.setColorAt(1, coul.darker(118));
            g_.setBrush(gr);
            g_.setPen(QPen(coul.darker(140), 0.5));
            g_.drawEllipse(QRectF(-w * 0.12, -w * 0.42, w * 0.24, w * 0.42));
            g_.restore();
        }
        g_.setBrush(coul.lighter(108));
        g_.setPen(Qt::NoPen);
        g_.drawEllipse(base - QPointF(0, hauteur), largeur * 0.1, largeur * 0.16);
    }

    // A flower of the plant's shape, centred on c, of radius r.
    void une_fleur(QPointF c, double r, int i) {
        const QColor coul = fleur(i);
        // One petal spacing of a five-petalled flower, so Simple and Trompette flowers can take
        // any orientation.
        const double rot = au_hasard(0, 72);
        switch (a_.forme) {
        case Forme::Simple:
            petales(c, r, 5, 0.85, coul, rot);
            coeur(c, r * 0.2);
            break;
        case Forme::Capitule:
            petales(c, r, 18, 0.26, coul, rot);
            coeur(c, r * 0.3);
            break;
        case Forme::Pompon:
            // Three rings, each smaller, darker and turned further, layer into a double flower.
            petales(c, r, 12, 0.5, coul, rot);
            petales(c, r * 0.72, 10, 0.55, coul.darker(106), rot + 15);
            petales(c, r * 0.45, 8, 0.6, coul.darker(114), rot + 30);
            break;
        case Forme::Trompette: {
            petales(c, r, 5, 1.15, coul, rot);
            QRadialGradient gr(c, r * 0.45);
            gr.setColorAt(0, coul.darker(190));
            gr.setColorAt(1, QColor(0, 0, 0, 0));
            g_.setBrush(gr);
            g_.setPen(Qt::NoPen);
            g_.drawEllipse(c, r * 0.45, r * 0.45);
            coeur(c, r * 0.08);
            break;
        }
        case Forme::Ombelle:
            // Eleven florets on a spiral: the 2.4-radian step is close to the golden angle and the
            // radius grows with the square root of j / 11, so they spread evenly over the disc; j
            // = 0 sits at the centre and y is squeezed by 0.8.
            for (int j = 0; j < 11; ++j) {
                const double ang = j * 2.4, rr = r * 0.62 * qSqrt(j / 11.0);
                const QPointF p = c + QPointF(rr * qCos(ang), rr * qSin(ang) * 0.8);
                petales(p, r * 0.3, 5, 0.9, j % 2 ? coul : coul.lighter(108), au_hasard(0, 72));
                coeur(p, r * 0.05);
            }
            break;
        case Forme::Epi:
            // The spike starts r below c and rises 2.2 r, so it spans from c + r down to c - 1.2 r
            // and stays centred near c.
            epi(c + QPointF(0, r), r * 2.2, r * 0.9, coul);
            break;
        case Forme::Fruits:
            // Three fruits at x offsets of -0.45 r, 0 and 0.45 r; the outer two hang 0.2 r lower,
            // lean about 18 degrees outward and take the next colours through fleur(i + j).
            for (int j = 0; j < 3; ++j) {
                const QPointF p = c + QPointF((j - 1) * r * 0.45, qAbs(j - 1) * r * 0.2);
                g_.save();
                g_.translate(p);
                g_.rotate((j - 1) * 18 + au_hasard(-6, 6));
                QRadialGradient gr(QPointF(-r * 0.08, -r * 0.3), r * 0.5);
                gr.setColorAt(0, fleur(i + j).lighter(140));
                gr.setColorAt(1, fleur(i + j).darker(115));
                g_.setBrush(gr);
                g_.setPen(QPen(fleur(i + j).darker(150), 0.6));
                g_.drawEllipse(QRectF(-r * 0.16, -r * 0.55, r * 0.32, r * 0.8));
                g_.setPen(QPen(feuille(0).darker(130), 1.5));
                g_.drawLine(QPointF(0, r * 0.25), QPointF(0, r * 0.4));
                g_.restore();
            }
            break;
        case Forme::Feuillage:
            // Five leaves fanned from -70 to 70 degrees in 35-degree steps, each nudged by up to 8
            // degrees.
            for (int j = 0; j < 5; ++j)
                une_feuille(c + QPointF(0, r * 0.5), -70 + j * 35 + au_hasard(-8, 8), r * 1.3, r * 0.45,
                            feuille(i + j));
            break;
        }
    }

    // A rounded mound of leaves standing on pied.
    void touffe(QPointF pied, double largeur, double hauteur, int nb) {
        for (int i = 0; i < nb; ++i) {
            const double t = au_hasard(-1, 1);
            const QPointF base = pied + QPointF(t * largeur * 0.3, au_hasard(-4, 4));
            const double l = hauteur * au_hasard(0.55, 0.95) * (1.0 - 0.3 * qAbs(t));
            une_feuille(base, t * 75 + au_hasard(-15, 15), l, l * 0.32, feuille(i));
        }
    }

    QPainter& g_;
    QRandomGenerator& h_;
    const Aspect& a_;
};

void ciel_jardin(QPainter& g, int l, int h) {
    QLinearGradient gr(0, 0, 0, h);
    gr.setColorAt(0, QColor(214, 232, 244));
    gr.setColorAt(0.5, QColor(214, 230, 196));
    gr.setColorAt(1, QColor(120, 160, 84));
    g.fillRect(0, 0, l, h, gr);
}

// Three exclusive layouts: a hanging pot for trailing plants and a trellis for climbers, each of
// which returns early, otherwise a mound in a bed of soil.
void scene_vue(Peintre& pt, int l, int h) {
    QPainter& g = pt.g_;
    ciel_jardin(g, l, h);
    g.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) { // a hedge on the horizon
        g.setBrush(QColor(78 + i % 3 * 10, 120 + i % 2 * 14, 64, 200));
        g.drawEllipse(QPointF(i * 26 + pt.au_hasard(-6, 6), h * 0.4), pt.au_hasard(22, 30),
                      pt.au_hasard(16, 26));
    }
    g.setBrush(QColor(112, 156, 78));
    g.drawRect(QRectF(0, h * 0.43, l, h * 0.57));
    const double taille = pt.a_.taille;
    if (pt.a_.retombant) {
        g.setPen(QPen(QColor(80, 80, 80), 1.2));
        g.drawLine(QPointF(l / 2.0, 0), QPointF(l * 0.3, 110));
        g.drawLine(QPointF(l / 2.0, 0), QPointF(l * 0.7, 110));
        for (int i = 0; i < 9; ++i) { // trailing stems
            const double x0 = l * (0.3 + 0.05 * i);
            QPainterPath tige(QPointF(x0, 112));
            const double x1 = x0 + pt.au_hasard(-60, 60), y1 = pt.au_hasard(250, 380);
            tige.cubicTo(QPointF(x0 + (x1 - x0) * 0.2, 170), QPointF(x1, y1 - 90), QPointF(x1, y1));
            g.setPen(QPen(pt.feuille(0).darker(140), 1.5));
            g.setBrush(Qt::NoBrush);
            g.drawPath(tige);
            for (double t = 0.15; t < 1.0; t += 0.17) {
                const QPointF p = tige.pointAtPercent(t);
                pt.une_feuille(p, pt.au_hasard(-120, 120), 16, 6, pt.feuille(i));
                // The coin is tossed only when the plant is not Feuillage, so foliage plants draw
                // fewer random numbers and the rest of their scene differs accordingly.
                if (pt.a_.forme != Forme::Feuillage && pt.h_.bounded(2) == 0)
                    pt.une_fleur(p + QPointF(pt.au_hasard(-6, 6), 4), 11, i);
            }
        }
        // The mound, pot and top flowers are drawn after the stems, so they cover the stems' upper
        // ends.
        pt.touffe(QPointF(l / 2.0, 118), l * 0.45, 40, 14);
        QLinearGradient pot(l * 0.28, 0, l * 0.72, 0);
        pot.setColorAt(0, QColor(150, 84, 50));
        pot.setColorAt(1, QColor(96, 50, 30));
        g.setBrush(pot);
        g.setPen(Qt::NoPen);
        // drawChord angles are in sixteenths of a degree: starting at 180 degrees and sweeping 180
        // gives the lower half of the ellipse, the bowl of the pot.
        g.drawChord(QRectF(l * 0.28, 70, l * 0.44, 80), 180 * 16, 180 * 16);
        for (int i = 0; i < 6; ++i)
            pt.une_fleur(QPointF(pt.au_hasard(l * 0.3, l * 0.7), pt.au_hasard(80, 110)), 14, i);
        return;
    }
    if (pt.a_.grimpant) {
        g.setPen(QPen(QColor(150, 110, 70), 3));
        // Slats every 52 pixels from x = 40 and rails every 60 from y = 40 form the trellis.
        for (int x = 40; x < l; x += 52)
            g.drawLine(x, 20, x, h - 30);
        for (int y = 40; y < h - 30; y += 60)
            g.drawLine(20, y, l - 20, y);
        for (int i = 0; i < 4; ++i) {
            QPainterPath tige(QPointF(60 + i * 55, h - 20));
            // Each 40-pixel step up is a quadratic whose control point sits 24 pixels to the
            // right, or to the left when y is a multiple of 80.
            for (int y = h - 20; y > 30; y -= 40)
                tige.quadTo(QPointF(60 + i * 55 + (y % 80 ? 24 : -24), y - 20), QPointF(60 + i * 55, y - 40));
            g.setPen(QPen(pt.feuille(0).darker(140), 2));
            g.setBrush(Qt::NoBrush);
            g.drawPath(tige);
            for (double t = 0.05; t < 1.0; t += 0.09) {
                const QPointF p = tige.pointAtPercent(t);
                pt.une_feuille(p, pt.au_hasard(-110, 110), 22, 11, pt.feuille(i));
                // A flower at roughly one leaf in three.
                if (pt.a_.forme != Forme::Feuillage && pt.h_.bounded(3) == 0)
                    pt.une_fleur(p + QPointF(8, 0), 15, i);
            }
        }
        return;
    }
    g.setBrush(QColor(96, 70, 46));
    g.setPen(Qt::NoPen);
    g.drawEllipse(QPointF(l / 2.0, h - 28), l * 0.46, 26);
    // The cap at 62% of the height takes over once taille passes about 1.63, that is from crit[1]
    // = 8, where 0.7 + 0.96 gives 1.66.
    const double haut = qMin(h * 0.62, h * 0.38 * taille);
    pt.touffe(QPointF(l / 2.0, h - 34), l * 1.1, haut, 64);
    // Spikes are fewer than other flowers and are sized by taille below.
    const int nb = pt.a_.forme == Forme::Epi ? 8 : 15;
    for (int i = 0; i < nb; ++i) {
        // Flowers on the dome of the mound.
        const double dx = pt.au_hasard(-0.4, 0.4);
        // dx lies in [-0.4, 0.4), so dome falls from 1 at the centre to about 0.45 at the edges
        // and flowers sit highest in the middle; qMax keeps the square root's argument from going
        // negative.
        const double dome = qSqrt(qMax(0.0, 1.0 - dx * dx / 0.2));
        const QPointF c(l / 2.0 + dx * l, h - 40 - haut * dome * pt.au_hasard(0.75, 1.0));
        pt.une_fleur(c, pt.a_.forme == Forme::Epi ? 26 * taille : 22, i);
    }
}

// A dark green gradient with 14 pale translucent discs (alpha 18 to 45) for an out-of-focus
// background.
void bokeh(Peintre& pt, int l, int h) {
    QLinearGradient gr(0, 0, 0, h);
    gr.setColorAt(0, QColor(70, 110, 58));
    gr.setColorAt(1, QColor(30, 62, 30));
    pt.g_.fillRect(0, 0, l, h, gr);
    pt.g_.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        pt.g_.setBrush(QColor(200, 230, 160, int(pt.au_hasard(18, 45))));
        pt.g_.drawEllipse(QPointF(pt.au_hasard(0, l), pt.au_hasard(0, h)), pt.au_hasard(12, 40),
                          pt.au_hasard(12, 40));
    }
}

// Four large leaves rise from just below the bottom edge, then the subject depends on the shape:
// two spikes, a fan of leaves (with one large cluster of fruits for Fruits), or one large and one
// small flower.
void scene_detail(Peintre& pt, int l, int h) {
    bokeh(pt, l, h);
    for (int i = 0; i < 4; ++i)
        pt.une_feuille(QPointF(l / 2.0 + pt.au_hasard(-40, 40), h + 10), -60 + i * 40, 190, 60,
                       pt.feuille(i));
    if (pt.a_.forme == Forme::Epi) {
        pt.epi(QPointF(l / 2.0, h - 40), h * 0.78, 62, pt.fleur(0));
        pt.epi(QPointF(l * 0.22, h - 10), h * 0.5, 40, pt.fleur(1));
    } else if (pt.a_.forme == Forme::Feuillage || pt.a_.forme == Forme::Fruits) {
        for (int i = 0; i < 5; ++i)
            pt.une_feuille(QPointF(l / 2.0, h * 0.8), -80 + i * 40, h * 0.62, 70, pt.feuille(i));
        if (pt.a_.forme == Forme::Fruits) pt.une_fleur(QPointF(l / 2.0, h * 0.4), 130, 0);
    } else {
        pt.une_fleur(QPointF(l * 0.2, h * 0.22), 34, 1);
        pt.une_fleur(QPointF(l / 2.0, h * 0.45), 100, 0);
    }
}

// A bed in perspective: a trapezoid from 25%-75% of the width at y = 130 out to 40 pixels past
// each side at the bottom. Seven rows with t = rang / 6 run from y = 140 down to h - 20 and grow
// in scale from 0.3 to 1.2; gauche follows the trapezoid's left side, and each row holds at least
// 3 clumps, one per 46 * s pixels.
void scene_massif(Peintre& pt, int l, int h) {
    QPainter& g = pt.g_;
    QLinearGradient ciel(0, 0, 0, 100);
    ciel.setColorAt(0, QColor(200, 224, 242));
    ciel.setColorAt(1, QColor(232, 240, 236));
    g.fillRect(0, 0, l, 100, ciel);
    g.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) { // trees in the distance
        g.setBrush(QColor(60 + 8 * i % 30, 100 + 5 * i % 20, 60));
        g.drawEllipse(QPointF(i * 36 + pt.au_hasard(-8, 8), 86), 30, pt.au_hasard(26, 40));
    }
    QLinearGradient pelouse(0, 100, 0, h);
    pelouse.setColorAt(0, QColor(132, 176, 88));
    pelouse.setColorAt(1, QColor(86, 138, 56));
    g.fillRect(0, 100, l, h - 100, pelouse);
    QPolygonF plate_bande(
        {QPointF(l * 0.25, 130), QPointF(l * 0.75, 130), QPointF(l + 40, h), QPointF(-40, h)});
    g.setBrush(QColor(104, 76, 50));
    g.drawPolygon(plate_bande);
    // Shared by every clump, so flower colours keep cycling across the whole bed instead of
    // restarting each row.
    int i = 0;
    for (int rang = 0; rang < 7; ++rang) {
        const double t = rang / 6.0;
        const double y = 140 + (h - 160) * t * t * 0.55 + (h - 160) * t * 0.45;
        const double s = 0.3 + 0.9 * t;
        const double gauche = l * 0.25 - (l * 0.25 + 40) * (y - 130) / (h - 130);
        const double largeur = l - 2 * gauche;
        const int n = qMax(3, int(largeur / (46 * s)));
        for (int j = 0; j < n; ++j) {
            const QPointF c(gauche + (j + 0.5) * largeur / n + pt.au_hasard(-3, 3), y);
            g.setBrush(pt.feuille(j).darker(110));
            g.setPen(Qt::NoPen);
            g.drawEllipse(c, 22 * s, 14 * s);
            for (int f = 0; f < 4; ++f)
                pt.une_fleur(c + QPointF(pt.au_hasard(-14, 14) * s, pt.au_hasard(-12, 2) * s),
                             pt.a_.forme == Forme::Epi ? 9 * s : 8 * s, i++);
        }
    }
}

// A diagonal gradient under 16 scattered large leaves, with three flowers unless the plant is
// Feuillage; for Fruits those are fruit clusters.
void scene_feuillage(Peintre& pt, int l, int h) {
    QLinearGradient gr(0, 0, l, h);
    gr.setColorAt(0, QColor(226, 236, 214));
    gr.setColorAt(1, QColor(168, 196, 140));
    pt.g_.fillRect(0, 0, l, h, gr);
    for (int i = 0; i < 16; ++i)
        pt.une_feuille(QPointF(pt.au_hasard(-20, l + 20), pt.au_hasard(h * 0.3, h + 40)),
                       pt.au_hasard(-70, 70), pt.au_hasard(110, 190), pt.au_hasard(34, 52), pt.feuille(i));
    if (pt.a_.forme != Forme::Feuillage)
        for (int i = 0; i < 3; ++i)
            pt.une_fleur(QPointF(pt.au_hasard(60, l - 60), pt.au_hasard(80, 200)), 30, i);
}

} // namespace

QImage dessiner_photo(const Donnees& d, const Plante& p, int k) {
    QImage image(LARGEUR_PHOTO, HAUTEUR_PHOTO, QImage::Format_RGB32);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    // The seed depends only on num_fiche and k: sheet 3, photo 2 gives 3 * 97 + 2 * 13 + 7 = 324.
    QRandomGenerator h(quint32(p.num_fiche * 97 + k * 13 + 7));
    const Aspect a = aspect(d, p);
    Peintre pt(g, h, a);
    // Translating by the width and scaling x by -1 maps x to LARGEUR_PHOTO - x. Photo 5 is photo 1
    // mirrored, while photo 4 is not mirrored.
    if (k > 4) { // later photographs are the same views, mirrored
        g.translate(LARGEUR_PHOTO, 0);
        g.scale(-1, 1);
    }
    // Remainder 1 is the view, 2 the close-up and 3 the bed; any other remainder, 0 included,
    // gives the foliage scene.
    switch (k % 4) {
    case 1:
        scene_vue(pt, LARGEUR_PHOTO, HAUTEUR_PHOTO);
        break;
    case 2:
        scene_detail(pt, LARGEUR_PHOTO, HAUTEUR_PHOTO);
        break;
    case 3:
        scene_massif(pt, LARGEUR_PHOTO, HAUTEUR_PHOTO);
        break;
    default:
        scene_feuillage(pt, LARGEUR_PHOTO, HAUTEUR_PHOTO);
        break;
    }
    g.end();
    return image;
}

// A fixed seed makes the background identical on each call; only leaves are drawn, so the Aspect
// needs no flower colours.
QImage dessiner_fond() {
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gr(0, 0, 800, 600);
    gr.setColorAt(0, QColor(252, 250, 240));
    gr.setColorAt(1, QColor(232, 242, 224));
    g.fillRect(image.rect(), gr);
    QRandomGenerator h(2006);
    Aspect a;
    a.feuilles = {QColor(214, 230, 196), QColor(222, 236, 206)};
    Peintre pt(g, h, a);
    // Pale leaves from the top left corner, which every dialog shows, and
    // from the far corner.
    for (int i = 0; i < 9; ++i)
        pt.une_feuille(i < 5 ? QPointF(0, 0) : QPointF(800, 600), (i < 5 ? 95 : -85) + i % 5 * 17, 170, 42,
                       pt.feuille(i));
    g.end();
    return image;
}

QList<QPair<QString, QImage>> dessiner_aide() {
    QList<QPair<QString, QImage>> l;
    for (const QString& code : {QStringLiteral("pin"), QStringLiteral("ret")}) {
        QImage image(96, 96, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter g(&image);
        g.setRenderHint(QPainter::Antialiasing);
        QRandomGenerator h(5);
        Aspect a;
        a.feuilles = {QColor(84, 148, 58)};
        Peintre pt(g, h, a);
        if (code == "pin") { // pinching: a stem cut above a pair of leaves
            g.setPen(QPen(QColor(60, 110, 40), 3));
            g.drawLine(48, 92, 48, 30);
            pt.une_feuille(QPointF(48, 60), -60, 26, 9, a.feuilles[0]);
            pt.une_feuille(QPointF(48, 60), 60, 26, 9, a.feuilles[0]);
            g.setPen(QPen(QColor(200, 30, 30), 3));
            // The red stroke across the stem above the pair of leaves marks where it is pinched.
            g.drawLine(34, 36, 62, 28);
        } else { // trailing habit: stems falling from a pot
            g.setBrush(QColor(150, 84, 50));
            g.setPen(Qt::NoPen);
            g.drawRect(30, 10, 36, 24);
            g.setPen(QPen(QColor(60, 110, 40), 2));
            g.setBrush(Qt::NoBrush);
            for (int i = 0; i < 4; ++i)
                g.drawArc(QRectF(10 + i * 10, 16, 60, 150), 90 * 16, 70 * 16);
        }
        g.end();
        l.append({code, image});
    }
    return l;
}

} // namespace exemple
