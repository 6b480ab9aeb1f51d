// What start-up spends on the platform's side: a narrowed font is found in
// a few tries; pictures decoded in advance are the pictures of their files.
#include "controles.h"
#include "prechargement.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace plateforme;

namespace {

// A picture of its own for each n: bands of colour, a diagonal and some
// transparency, so that a picture swapped or badly decoded shows.
QImage dessin(int n) {
    QImage i(40 + 37 * n, 30 + 11 * n, QImage::Format_ARGB32);
    i.fill(Qt::transparent);
    QPainter g(&i);
    for (int b = 0; b < 5; ++b)
        g.fillRect(b * i.width() / 5, 0, i.width() / 5, i.height() - n,
                   QColor::fromHsv((n * 40 + b * 60) % 360, 200, 230));
    g.setPen(QPen(QColor(n * 9 % 256, 20, 200), 3));
    g.drawLine(0, 0, i.width(), i.height());
    return i;
}

QImage pixels(const QPixmap& p) {
    return p.toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TstDemarragePlateforme : public QObject {
    Q_OBJECT

  private slots:
    void police_la_plus_large_qui_tient_en_peu_d_essais_data() {
        QTest::addColumn<bool>("renvoi");
        QTest::newRow("une ligne") << false;
        QTest::newRow("renvoyee en trois lignes") << true;
    }

    // For each width from a little more than the text needs to well under
    // what the narrowest form needs: the widest form that holds the text, as
    // trying each width from 99 % down finds it, or the font itself when it
    // holds the text or none does; each form tried loads a font, and six at
    // most are.
    void police_la_plus_large_qui_tient_en_peu_d_essais() {
        QFETCH(bool, renvoi);
        QFont police(QStringLiteral("Liberation Sans"));
        police.setPointSizeF(8.25);
        const QString texte =
            renvoi ? QStringLiteral("Feuillage caduc, port étalé, floraison de mai à septembre, "
                                    "fruits rouges en automne, à l'abri des vents froids")
                   : QStringLiteral("Feuillage caduc, port étalé, floraison de mai à septembre");
        const QFontMetrics pleine_m(police);
        // Wrapped: three lines of the text at a third of its width, more or less.
        const int pleine = renvoi ? pleine_m.horizontalAdvance(texte) / 3 : pleine_m.horizontalAdvance(texte);
        const int hauteur =
            3 * pleine_m.boundingRect(0, 0, 1000, 1000, Qt::TextWordWrap, QStringLiteral("x")).height();
        int etroites = 0;
        for (int largeur = pleine * 115 / 100; largeur >= pleine * 3 / 4; --largeur) {
            auto tient = [&](const QFontMetrics& m) {
                if (!renvoi) return m.horizontalAdvance(texte) <= largeur;
                return m.boundingRect(0, 0, largeur, 100000, Qt::TextWordWrap, texte).height() <= hauteur;
            };
            std::optional<int> attendue;
            if (!tient(QFontMetrics(police)))
                for (int s = 99; s >= LARGEUR_POLICE_MIN && !attendue; --s) {
                    QFont f = police;
                    f.setStretch(s);
                    if (tient(QFontMetrics(f))) attendue = s;
                }
            int essais = 0;
            const QFont f = police_ajustee(police, [&](const QFontMetrics& m) {
                ++essais;
                return tient(m);
            });
            const QByteArray cas = QByteArray::number(largeur) + " px";
            if (attendue) {
                ++etroites;
                QVERIFY2(f.stretch() == *attendue, cas + ": " + QByteArray::number(f.stretch()));
            } else {
                QVERIFY2(f == police, cas);
            }
            QVERIFY2(essais <= 6, cas + ": " + QByteArray::number(essais) + " tries");
        }
        // The table went through the narrowed widths, not only the two ends.
        QVERIFY2(etroites >= 3, QByteArray::number(etroites));
    }

    // Pictures asked for at once, in the order opposite to their decoding
    // (the smallest, decoded last, first), then again; one the filters left
    // out; a missing one; all of them again once the preparation has ended
    // and started anew.
    void images_prechargees() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        constexpr int N = 16;
        for (int n = 0; n < N; ++n)
            QVERIFY(dessin(n).save(dir.filePath(QStringLiteral("im_%1.png").arg(n))));
        QVERIFY(dessin(N).save(dir.filePath(QStringLiteral("autre.png"))));
        precharger_images(dir.path(), {QStringLiteral("im_*")});
        QList<qint64> cles;
        for (int n = 0; n < N; ++n) {
            const QString chemin = dir.filePath(QStringLiteral("im_%1.png").arg(n));
            const QPixmap p = image_prechargee(chemin);
            QVERIFY2(pixels(p) == QImage(chemin).convertToFormat(QImage::Format_ARGB32), qPrintable(chemin));
            cles << p.cacheKey();
        }
        for (int n = 0; n < N; ++n)
            QCOMPARE(image_prechargee(dir.filePath(QStringLiteral("im_%1.png").arg(n))).cacheKey(), cles[n]);
        const QString autre = dir.filePath(QStringLiteral("autre.png"));
        QVERIFY(pixels(image_prechargee(autre)) == QImage(autre).convertToFormat(QImage::Format_ARGB32));
        QVERIFY(image_prechargee(dir.filePath(QStringLiteral("absente.png"))).isNull());
        // Once the preparation has ended, it starts anew.
        terminer_prechargement();
        precharger_images(dir.path(), {QStringLiteral("im_*")});
        for (int n = N - 1; n >= 0; --n) {
            const QString chemin = dir.filePath(QStringLiteral("im_%1.png").arg(n));
            QVERIFY2(pixels(image_prechargee(chemin)) ==
                         QImage(chemin).convertToFormat(QImage::Format_ARGB32),
                     qPrintable(chemin));
        }
    }
};

QTEST_MAIN(TstDemarragePlateforme)
#include "tst_demarrage_plateforme.moc"
