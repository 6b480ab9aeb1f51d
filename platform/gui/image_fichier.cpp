#include "image_fichier.h"

#include "disques.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <limits>

namespace plateforme {

namespace {

// The decoders of JPEG, GIF and BMP give back what they decoded of a file
// cut short, the rest filled in grey or black, and at most a warning: each
// of these formats says in its own bytes where it ends, so the file is
// checked to run that far.

quint8 octet(QByteArrayView o, qsizetype i) {
    return quint8(o[i]);
}

quint32 le16(QByteArrayView o, qsizetype i) {
    return quint32(octet(o, i)) | quint32(octet(o, i + 1)) << 8;
}

quint32 le32(QByteArrayView o, qsizetype i) {
    return le16(o, i) | le16(o, i + 2) << 16;
}

// A JPEG runs to its end-of-image marker. Segments are skipped by their
// length (a thumbnail inside holds markers of its own); between them, in
// the data of a scan, 0xFF is followed by a zero, a restart marker, or the
// next segment's marker.
bool jpeg_entier(QByteArrayView o) {
    const qsizetype n = o.size();
    qsizetype i = 2;
    while (i + 1 < n) {
        const quint8 m = octet(o, i + 1);
        if (octet(o, i) != 0xFF || m == 0xFF) {
            ++i;
            continue;
        }
        if (m == 0xD9) return true;
        if (m == 0x00 || m == 0x01 || (m >= 0xD0 && m <= 0xD7)) {
            i += 2;
            continue;
        }
        if (i + 3 >= n) return false;
        const qsizetype longueur = qsizetype(octet(o, i + 2)) << 8 | octet(o, i + 3);
        if (longueur < 2) return false;
        i += 2 + longueur;
    }
    return false;
}

// A GIF's first picture (the one shown) runs through its descriptor, its
// colour table and its data blocks up to the empty block that ends them.
bool gif_entier(QByteArrayView o) {
    const qsizetype n = o.size();
    if (n < 13) return false;
    const auto table = [](quint8 drapeaux) {
        return (drapeaux & 0x80) ? 3 * (qsizetype(2) << (drapeaux & 7)) : 0;
    };
    // Blocks of a length byte and that many bytes, up to a length of 0.
    const auto blocs = [&](qsizetype& i) {
        while (i < n) {
            const quint8 l = octet(o, i++);
            if (l == 0) return true;
            i += l;
        }
        return false;
    };
    qsizetype i = 13 + table(octet(o, 10));
    while (i < n) {
        const quint8 introducteur = octet(o, i++);
        if (introducteur == 0x21) {
            ++i; // the extension's label
            if (!blocs(i)) return false;
        } else if (introducteur == 0x2C) {
            if (i + 9 > n) return false;
            // Descriptor, local colour table, code size, then the data.
            i += 9 + table(octet(o, i + 8)) + 1;
            return blocs(i);
        } else {
            return false;
        }
    }
    return false;
}

// A run-length coded BMP reaches its end-of-bitmap mark, or the end of its
// last line.
bool rle_entier(QByteArrayView o, qsizetype i, qint64 lignes, bool quatre_bits) {
    const qsizetype n = o.size();
    qint64 ligne = 0;
    while (i + 1 < n) {
        const quint8 compte = octet(o, i), code = octet(o, i + 1);
        i += 2;
        if (compte != 0) continue; // a run of one value
        if (code == 0) {
            if (++ligne >= lignes) return true;
        } else if (code == 1) {
            return true;
        } else if (code == 2) {
            if (i + 1 >= n) return false;
            ligne += octet(o, i + 1);
            i += 2;
            if (ligne >= lignes) return true;
        } else {
            // Values given one by one, padded to an even count of bytes.
            const qsizetype octets = quatre_bits ? (code + 1) / 2 : code;
            i += octets + (octets & 1);
            if (i > n) return false;
        }
    }
    return false;
}

// A BMP holds all the lines its header announces, from where its pixels
// start.
bool bmp_entier(QByteArrayView o) {
    const qsizetype n = o.size();
    if (n < 26) return false;
    const qint64 entete = le32(o, 14);
    qint64 largeur = 0, hauteur = 0, bits = 0, compression = 0;
    if (entete == 12) {
        largeur = le16(o, 18);
        hauteur = le16(o, 20);
        bits = le16(o, 24);
    } else {
        if (n < 34) return false;
        largeur = qint32(le32(o, 18));
        hauteur = qint32(le32(o, 22));
        bits = le16(o, 28);
        compression = le32(o, 30);
    }
    // Lines go from the bottom up, or from the top down when the height is
    // negative.
    const qint64 lignes = hauteur < 0 ? -hauteur : hauteur;
    const qint64 debut = qMax<qint64>(le32(o, 10), 14 + entete);
    if (compression == 1 || compression == 2) {
        if (debut >= n) return false;
        return rle_entier(o, qsizetype(debut), lignes, compression == 2);
    }
    // Each line padded to a multiple of four bytes.
    const qint64 ligne = ((largeur < 0 ? -largeur : largeur) * bits + 31) / 32 * 4;
    if (lignes > 0 && ligne > (std::numeric_limits<qint64>::max() - debut) / lignes) return false;
    return debut + ligne * lignes <= n;
}

// Whether the file holds the whole of the picture decoded from it. The
// other formats (PNG, ICO) fail to decode when cut short.
bool entiere(QByteArrayView octets, const QByteArray& format) {
    if (format == "jpeg" || format == "jpg") return jpeg_entier(octets);
    if (format == "gif") return gif_entier(octets);
    if (format == "bmp") return bmp_entier(octets);
    return true;
}

} // namespace

int lire_image(const QString& chemin_hote, QImage& image) {
    image = QImage();
    QFile f(chemin_hote);
    // Only a plain file is opened: a pipe would wait for a writer.
    if (chemin_hote.isEmpty() || !QFileInfo(chemin_hote).isFile() || !f.open(QIODevice::ReadOnly)) {
        const int n = echec_lecture_hote(chemin_hote);
        return n != 0 ? n : 75;
    }
    // Read first, decoded after: a failure to read is told apart from a
    // file that holds no picture.
    QByteArray octets = f.readAll();
    if (f.error() != QFileDevice::NoError) return 75;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon);
    lecteur.setAutoTransform(true);
    // Asked before the read: once the picture is read, a reader that has no
    // further picture to give no longer names its format.
    const QByteArray format = lecteur.format();
    image = lecteur.read();
    // A picture decoded only in part is no picture either.
    if (!image.isNull() && !entiere(octets, format)) image = QImage();
    return image.isNull() ? 481 : 0;
}

} // namespace plateforme
