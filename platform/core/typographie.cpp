#include "typographie.h"

#include <QStringView>

namespace plateforme {

namespace {

// No-break spaces: the ordinary one, the narrow one and the figure space.
bool insecable(QChar c) {
    return c == BLANC_INSECABLE || c == QChar(0x202F) || c == QChar(0x2007);
}

bool blanc(QChar c) {
    return c == u' ' || insecable(c);
}

// The units the texts of a plant write after a number.
constexpr const char16_t* UNITES[] = {u"°C", u"°", u"%", u"mm", u"cm", u"m²", u"m", u"kg", u"g", u"l"};

// Whether a unit stands at i as a word of its own: "m" in "2 m." but not in
// "20 mai", "l" in "3 l" but not in "3 l'eau".
bool unite_a(const QString& t, qsizetype i) {
    const QStringView reste = QStringView(t).mid(i);
    for (const char16_t* u : UNITES) {
        const QStringView unite(u);
        if (!reste.startsWith(unite)) continue;
        if (reste.size() == unite.size()) return true;
        const QChar suivant = reste.at(unite.size());
        if (!suivant.isLetterOrNumber() && suivant != u'\'' && suivant != QChar(0x2019)) return true;
    }
    return false;
}

// Whether the run of blanks [debut, fin) of t must not break.
bool suite_insecable(const QString& t, qsizetype debut, qsizetype fin) {
    if (fin < t.size()) {
        switch (t.at(fin).unicode()) {
        case u':':
        case u';':
        case u'!':
        case u'?':
        case u'»':
            return true;
        default:
            break;
        }
    }
    if (debut == 0) return false;
    const QChar avant = t.at(debut - 1);
    return avant == u'«' || (avant.isDigit() && fin < t.size() && unite_a(t, fin));
}

} // namespace

bool blanc_insecable(const QString& texte, qsizetype i) {
    if (i < 0 || i >= texte.size() || !blanc(texte.at(i))) return false;
    qsizetype debut = i, fin = i + 1;
    while (debut > 0 && blanc(texte.at(debut - 1)))
        --debut;
    while (fin < texte.size() && blanc(texte.at(fin)))
        ++fin;
    return suite_insecable(texte, debut, fin);
}

bool coupure_possible(const QString& texte, qsizetype i) {
    if (i < 0 || i >= texte.size()) return false;
    const QChar c = texte.at(i);
    return c.isSpace() && !insecable(c) && !blanc_insecable(texte, i);
}

QString avec_blancs_insecables(const QString& texte) {
    QString t = texte;
    // Run by run: a long run of blanks is looked at once.
    for (qsizetype debut = 0; debut < t.size();) {
        if (!blanc(t.at(debut))) {
            ++debut;
            continue;
        }
        qsizetype fin = debut + 1;
        while (fin < t.size() && blanc(t.at(fin)))
            ++fin;
        if (suite_insecable(t, debut, fin))
            for (qsizetype k = debut; k < fin; ++k)
                if (t.at(k) == u' ') t[k] = BLANC_INSECABLE;
        debut = fin;
    }
    return t;
}

} // namespace plateforme
