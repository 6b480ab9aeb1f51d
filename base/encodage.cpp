/*
 * Converts between Windows-1252 bytes and QString, one UTF-16 unit per byte. Only bytes 0x80..0x9F
 * differ from Latin-1 and go through the haut table; every other byte maps to the same code point.
 * The reverse conversion searches that table.
 */
#include "encodage.h"

#include <array>

namespace encodage {

namespace {

// Bytes 0x80..0x9F; the five unassigned ones keep their own code point.
constexpr std::array<char16_t, 32> haut = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t vers_unicode(unsigned char b) {
    return (b >= 0x80 && b <= 0x9F) ? haut[b - 0x80] : char16_t(b);
}

} // namespace

QString depuis_1252(QByteArrayView octets) {
    // The output has exactly as many characters as the input has bytes.
    QString s(octets.size(), Qt::Uninitialized);
    QChar* d = s.data();
    for (qsizetype i = 0; i < octets.size(); ++i)
        d[i] = QChar(vers_unicode(static_cast<unsigned char>(octets[i])));
    return s;
}

QByteArray vers_1252(const QString& texte) {
    QByteArray b(texte.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const char16_t u = texte.at(i).unicode();
        char c = '?';
        // ASCII and 0xA0..0xFF map straight back to bytes; anything else is looked up in haut, so
        // U+20AC becomes 0x80 and U+0081 returns to 0x81. A unit with no byte becomes '?'.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            c = char(u);
        } else {
            for (int k = 0; k < 32; ++k)
                if (haut[k] == u) {
                    c = char(0x80 + k);
                    break;
                }
        }
        b[i] = c;
    }
    return b;
}

} // namespace encodage
