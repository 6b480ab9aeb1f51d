// Picture files read for the photo box: whole pictures of each format are
// shown; a file cut short, which the decoders give back in part with a grey
// or black remainder, is no picture (481), as a file that is no picture is.
#include "image_fichier.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A picture with detail everywhere, so that every part of a compressed file
// holds some of it.
QImage motif(QSize taille) {
    QImage im(taille, QImage::Format_RGB32);
    for (int y = 0; y < taille.height(); ++y)
        for (int x = 0; x < taille.width(); ++x)
            im.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, (x * y) % 256));
    return im;
}

QByteArray encoder(const QImage& im, const char* format, bool progressif = false) {
    QByteArray octets;
    QBuffer b(&octets);
    b.open(QIODevice::WriteOnly);
    QImageWriter w(&b, format);
    w.setProgressiveScanWrite(progressif);
    if (!w.write(im)) qFatal("%s not written", format);
    return octets;
}

void le16(QByteArray& o, int v) {
    o.append(char(v & 0xFF));
    o.append(char((v >> 8) & 0xFF));
}
void le32(QByteArray& o, qint64 v) {
    le16(o, int(v & 0xFFFF));
    le16(o, int((v >> 16) & 0xFFFF));
}

// A GIF89a of w x h, 256 colours, every pixel a literal code of 9 bits (a
// clear code before each 254 pixels keeps them at 9), the data in blocks of
// 255 bytes, then the block of 0 and the trailer ";".
QByteArray gif(int w, int h) {
    QByteArray g("GIF89a");
    le16(g, w);
    le16(g, h);
    g.append(char(0xF7)); // global table of 2^(7+1) colours
    g.append('\0');
    g.append('\0');
    for (int i = 0; i < 256; ++i) {
        g.append(char(i));
        g.append(char(255 - i));
        g.append(char(i / 2));
    }
    g.append(',');
    le16(g, 0);
    le16(g, 0);
    le16(g, w);
    le16(g, h);
    g.append('\0');
    g.append(char(8)); // code size
    QByteArray bits;
    quint32 acc = 0;
    int n = 0;
    const auto code = [&](int c) {
        acc |= quint32(c) << n;
        for (n += 9; n >= 8; n -= 8, acc >>= 8)
            bits.append(char(acc & 0xFF));
    };
    for (int i = 0; i < w * h; ++i) {
        if (i % 254 == 0) code(256);
        code((i * 7) % 256);
    }
    code(257);
    if (n > 0) bits.append(char(acc & 0xFF));
    for (qsizetype i = 0; i < bits.size(); i += 255) {
        const QByteArray bloc = bits.mid(i, 255);
        g.append(char(bloc.size()));
        g.append(bloc);
    }
    g.append('\0');
    g.append(';');
    return g;
}

// A BMP of 4 x 2 pixels, 8 bits coded by runs (compression 1), two
// colours: the bottom line red, the top line green.
//   0 "BM", 2 file size, 6 reserved, 10 pixels at 62;
//   14 header of 40: 18 width 4, 22 height 2, 26 planes 1, 28 bits 8,
//   30 compression 1, 34 size of the pixels, 46 colours used 2;
//   54 colours (blue, green, red, 0): red, green;
//   62 runs: 4 x colour 0, end of line, 4 x colour 1, end of bitmap.
QByteArray bmp_rle() {
    const QByteArray runs("\x04\x00\x00\x00\x04\x01\x00\x01", 8);
    QByteArray b("BM");
    le32(b, 62 + runs.size());
    le32(b, 0);
    le32(b, 62);
    le32(b, 40);
    le32(b, 4);
    le32(b, 2);
    le16(b, 1);
    le16(b, 8);
    le32(b, 1);
    le32(b, runs.size());
    le32(b, 2835);
    le32(b, 2835);
    le32(b, 2);
    le32(b, 0);
    b.append(QByteArray("\x00\x00\xFF\x00\x00\xFF\x00\x00", 8));
    if (b.size() != 62) qFatal("BMP header of %d bytes", int(b.size()));
    return b + runs;
}

// A JPEG whose first segment, after its start marker, holds a thumbnail's
// markers, an end-of-image marker among them.
QByteArray jpeg_avec_vignette() {
    const QByteArray j = encoder(motif(QSize(160, 120)), "jpeg");
    const QByteArray contenu =
        QByteArray("Exif\0\0", 6) + QByteArray("\xFF\xD8\xFF\xDB\x00\x04\x00\x00\xFF\xD9", 10);
    // The segment's length, its own two bytes included, comes high byte first.
    const qsizetype longueur = contenu.size() + 2;
    QByteArray app1("\xFF\xE1", 2);
    app1.append(char(longueur >> 8));
    app1.append(char(longueur & 0xFF));
    return j.left(2) + app1 + contenu + j.mid(2);
}

QByteArray moitie(const QByteArray& o) {
    return o.left(o.size() / 2);
}

} // namespace

class TstImageFichier : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

  private slots:
    void lecture_data() {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QSize>("taille"); // of the picture shown

        const QImage im = motif(QSize(200, 150));
        const QByteArray jpeg = encoder(im, "jpeg");
        const QByteArray progressif = encoder(im, "jpeg", true);
        const QByteArray bmp = encoder(im, "bmp");
        const QByteArray bmp8 = encoder(im.convertToFormat(QImage::Format_Indexed8), "bmp");
        const QByteArray png = encoder(im, "png");
        const QByteArray ico = encoder(im.scaled(64, 64), "ico");
        const QByteArray g = gif(100, 80);
        const QByteArray vignette = jpeg_avec_vignette();
        const QByteArray rle = bmp_rle();
        const QSize entiere(200, 150);
        const QSize aucune(0, 0);

        QTest::newRow("jpeg") << jpeg << 0 << entiere;
        QTest::newRow("jpeg cut in half") << moitie(jpeg) << 481 << aucune;
        QTest::newRow("jpeg without its end marker") << jpeg.chopped(2) << 481 << aucune;
        QTest::newRow("jpeg with bytes after its end") << jpeg + QByteArray(50, 'x') << 0 << entiere;
        QTest::newRow("progressive jpeg") << progressif << 0 << entiere;
        QTest::newRow("progressive jpeg cut in half") << moitie(progressif) << 481 << aucune;
        QTest::newRow("jpeg with a thumbnail") << vignette << 0 << QSize(160, 120);
        QTest::newRow("jpeg with a thumbnail, cut in its scan")
            << vignette.left(vignette.size() * 3 / 4) << 481 << aucune;
        QTest::newRow("bmp") << bmp << 0 << entiere;
        QTest::newRow("bmp cut in half") << moitie(bmp) << 481 << aucune;
        QTest::newRow("bmp short of one byte") << bmp.chopped(1) << 481 << aucune;
        QTest::newRow("bmp 8 bits") << bmp8 << 0 << entiere;
        QTest::newRow("bmp 8 bits cut in half") << moitie(bmp8) << 481 << aucune;
        QTest::newRow("bmp by runs") << rle << 0 << QSize(4, 2);
        QTest::newRow("bmp by runs, one line of two") << rle.left(66) << 481 << aucune;
        QTest::newRow("bmp by runs, no end of bitmap") << rle.left(68) << 481 << aucune;
        QTest::newRow("gif") << g << 0 << QSize(100, 80);
        QTest::newRow("gif without its trailer") << g.chopped(1) << 0 << QSize(100, 80);
        QTest::newRow("gif cut in half") << moitie(g) << 481 << aucune;
        QTest::newRow("gif without its last block's end") << g.chopped(2) << 481 << aucune;
        QTest::newRow("png") << png << 0 << entiere;
        QTest::newRow("png cut in half") << moitie(png) << 481 << aucune;
        QTest::newRow("ico") << ico << 0 << QSize(64, 64);
        QTest::newRow("ico cut in half") << moitie(ico) << 481 << aucune;
        QTest::newRow("no picture") << QByteArray("pas une image") << 481 << aucune;
        QTest::newRow("empty file") << QByteArray() << 481 << aucune;
    }
    void lecture() {
        QFETCH(QByteArray, octets);
        QFETCH(int, numero);
        QFETCH(QSize, taille);
        const QString chemin = dir_.filePath(QStringLiteral("photo.jpg"));
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(octets), octets.size());
        f.close();
        QImage image(10, 10, QImage::Format_RGB32);
        QCOMPARE(plateforme::lire_image(chemin, image), numero);
        QCOMPARE(image.size(), taille);
        QCOMPARE(image.isNull(), numero != 0);
    }

    // The picture by runs reads as written: the bottom line red, the top
    // line green.
    void bmp_par_plages() {
        const QString chemin = dir_.filePath(QStringLiteral("plages.bmp"));
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bmp_rle());
        f.close();
        QImage image;
        QCOMPARE(plateforme::lire_image(chemin, image), 0);
        for (int x = 0; x < 4; ++x) {
            QCOMPARE(QColor(image.pixel(x, 1)), QColor(Qt::red));
            QCOMPARE(QColor(image.pixel(x, 0)), QColor(Qt::green));
        }
    }
};

QTEST_MAIN(TstImageFichier)
#include "tst_image_fichier.moc"
