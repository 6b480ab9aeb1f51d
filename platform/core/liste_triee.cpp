/*
 * Folds each character to a lower-case base letter and orders texts by those keys. It keeps a list
 * box's items either sorted or in order of arrival, and the selected index follows the item it
 * points at. Every change increments version.
 */
#include "liste_triee.h"

namespace plateforme {

namespace {

// Base letter of a character, lower case: the primary sort key.
QChar cle(QChar c) {
    const char16_t u = c.toLower().unicode();
    // Lowered Latin-1 letters 0xE0..0xFF without their accents.
    static const char16_t bases[] = u"aaaaaaaceeeeiiiidnooooo\u00F7ouuuuy\u00FEy";
    if (u >= 0xE0 && u <= 0xFF)
        return QChar(bases[u - 0xE0]);
    switch (u) {
    case 0xDF:
        return QChar('s');
    case 0x153:
        return QChar('o');
    case 0x161:
        return QChar('s');
    case 0x17E:
        return QChar('z');
    default:
        return QChar(u);
    }
}

} // namespace

int comparer_alpha(const QString& a, const QString& b) {
    const qsizetype n = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ca = cle(a.at(i)), cb = cle(b.at(i));
        if (ca != cb)
            return ca.unicode() < cb.unicode() ? -1 : 1;
    }
    // When the common prefix folds equal, the shorter text comes first: "ab" before "Abc".
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return 0;
}

QString cle_alpha(const QString& texte) {
    QString k(texte.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < texte.size(); ++i)
        k[i] = cle(texte.at(i));
    return k;
}

int ListeTriee::ajouter(const QString& texte, qint32 numero) {
    int place = int(items_.size());
    QString k = triee_ ? cle_alpha(texte) : QString();
    if (triee_) {
        // First item not smaller than the new one: an equal text goes before.
        int bas = 0, haut = int(items_.size());
        while (bas < haut) {
            const int milieu = (bas + haut) / 2;
            if (items_.at(milieu).cle < k)
                bas = milieu + 1;
            else
                haut = milieu;
        }
        place = bas;
    }
    items_.insert(place, Item{texte, numero, std::move(k)});
    // An insert at or above the selection shifts it down one, so it stays on the same item. An
    // unsorted list appends past every index.
    if (index_ >= place)
        ++index_;
    nouvel_index_ = place;
    ++version_;
    return place;
}

void ListeTriee::retirer(int index) {
    if (index < 0 || index >= nombre())
        return;
    items_.removeAt(index);
    // Removing the selected item leaves nothing selected.
    if (index_ == index)
        index_ = -1;
    else if (index_ > index)
        --index_;
    ++version_;
}

void ListeTriee::vider() {
    items_.clear();
    index_ = -1;
    nouvel_index_ = -1;
    ++version_;
}

} // namespace plateforme
