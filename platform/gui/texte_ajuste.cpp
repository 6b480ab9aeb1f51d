#include "texte_ajuste.h"

#include "controles.h"
#include "typographie.h"

#include <QFontMetrics>
#include <QLabel>
#include <vector>

namespace plateforme {

namespace {

// What a cut text leaves out after its last word: the punctuation that
// joins it to the words that follow, or that opens them.
bool ponctuation_de_liaison(QChar c) {
    switch (c.category()) {
    case QChar::Punctuation_Open:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_Dash:
        return true;
    default:
        return c == u',' || c == u';' || c == u':';
    }
}

qsizetype sans_blancs_de_fin(const QString& t, qsizetype fin) {
    while (fin > 0 && t.at(fin - 1).isSpace())
        --fin;
    return fin;
}

// The greatest k of [bas, haut) for which ok(k) holds, given that it holds
// up to some k and no further; bas - 1 when it holds for none.
template <typename F> qsizetype dernier(qsizetype bas, qsizetype haut, F ok) {
    qsizetype trouve = bas - 1;
    while (bas < haut) {
        const qsizetype milieu = bas + (haut - bas) / 2;
        if (ok(milieu)) {
            trouve = milieu;
            bas = milieu + 1;
        } else {
            haut = milieu;
        }
    }
    return trouve;
}

} // namespace

QString texte_coupe(const QString& texte, const std::function<bool(const QString&)>& tient) {
    const qsizetype longueur = sans_blancs_de_fin(texte, texte.size());
    if (tient(texte.left(longueur))) return texte;

    // The beginnings that end with a whole word: each ends before a blank
    // of the text where a line may break.
    std::vector<qsizetype> fins;
    for (qsizetype i = 1; i < longueur; ++i) {
        if (!coupure_possible(texte, i) || texte.at(i - 1).isSpace()) continue;
        qsizetype fin = i;
        while (fin > 0 && ponctuation_de_liaison(texte.at(fin - 1)))
            --fin;
        fin = sans_blancs_de_fin(texte, fin);
        if (fin > 0 && (fins.empty() || fins.back() < fin)) fins.push_back(fin);
    }
    auto debut = [&](qsizetype fin) { return texte.left(fin) + POINTS_SUSPENSION; };
    const qsizetype k =
        dernier(0, qsizetype(fins.size()), [&](qsizetype j) { return tient(debut(fins[size_t(j)])); });
    if (k >= 0) return debut(fins[size_t(k)]);

    // Not even the first word: its first characters, never half of a pair.
    qsizetype mot = 0;
    while (mot < longueur && !coupure_possible(texte, mot))
        ++mot;
    const qsizetype n = dernier(1, mot, [&](qsizetype c) {
        if (texte.at(c).isLowSurrogate()) return tient(debut(c - 1));
        return tient(debut(c));
    });
    if (n >= 1) {
        const qsizetype fin = texte.at(n).isLowSurrogate() ? n - 1 : n;
        if (fin >= 1) return debut(fin);
    }
    const QString points(POINTS_SUSPENSION);
    return tient(points) ? points : QString();
}

bool tient_dans(const QLabel* l, const QFontMetrics& m, const QString& texte) {
    const int marge = l->margin();
    const QRect boite = l->contentsRect().adjusted(marge, marge, -marge, -marge);
    // The label's own flags, without the centring, which does not change
    // the size of the lines.
    int drapeaux = int(l->alignment() & ~(Qt::AlignHCenter | Qt::AlignVCenter));
    if (l->wordWrap()) drapeaux |= Qt::TextWordWrap;
    const QRect r = m.boundingRect(QRect(0, 0, boite.width(), 100000), drapeaux, texte);
    // The leading under the last line draws nothing.
    return r.width() <= boite.width() && r.height() - qMax(0, m.leading()) <= boite.height();
}

void ecrire_ajuste(QLabel* l, const QString& donnee, const QFont& police) {
    // The label breaks its lines at blanks: those that may not break are
    // handed to it as no-break spaces, and measured so.
    const QString texte = avec_blancs_insecables(donnee);
    const QString entier = texte.left(sans_blancs_de_fin(texte, texte.size()));
    const QFontMetrics m(police);
    // Most texts hold in the design font: measured once.
    if (!tient_dans(l, m, entier)) {
        const QFont f = police_ajustee(police, [&](const QFontMetrics& n) { return tient_dans(l, n, entier); });
        if (f != police) {
            l->setFont(f);
            l->setText(texte);
            return;
        }
        l->setFont(police);
        l->setText(texte_coupe(texte, [&](const QString& t) { return tient_dans(l, m, t); }));
        return;
    }
    l->setFont(police);
    l->setText(texte);
}

} // namespace plateforme
