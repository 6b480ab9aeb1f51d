/*
 * Builds a synthetic set of n plants that keeps the criteria, families, tabs and photo titles of a
 * source set and replaces its plants. Sizes of genera come first, one big genus then genera of 1
 * to 40 species, and generated names are given to them. Criterion values come from a generator
 * seeded with 2006, so a given n yields the same set each run. Values follow the coherence rules
 * of verifier_plante, no captions are set, and the result passes verifier before it is returned.
 */
#include "synthetique.h"

#include "source.h"

#include <QRandomGenerator>
#include <QSet>

namespace exemple {

// A third of n rounded up, kept within 1..999, the species limit per genus of verifier: n = 10
// gives 4, n = 3000 gives 999.
int taille_grand_genre(int n) {
    return qMin(999, qMax(1, (n + 2) / 3));
}

namespace {

// 20 × 8 × 10 = 1600 combinations; from i = 1600 a number is appended. Names equal apart from case
// are skipped, and the loop runs until nb names exist.
QStringList noms_de_genres(int nb) {
    static const char* debut[] = {"Ca",  "Lo",  "Mer", "Sta", "Vi", "Pe", "Ro", "Ga", "Tri", "Ni",
                                  "Cle", "Ama", "Ze",  "He",  "Or", "Bu", "Fa", "Di", "Sy",  "Tu"};
    static const char* milieu[] = {"lo", "ran", "te", "mi", "pho", "sca", "ve", "dri"};
    static const char* fin[] = {"nia", "nthus", "ria", "ssa", "dora", "mis", "tis", "nella", "ctus", "sia"};
    QStringList noms;
    QSet<QString> vus;
    for (int i = 0; noms.size() < nb; ++i) {
        const QString nom = QString::fromLatin1(debut[i % 20]) + milieu[(i / 20) % 8] + fin[(i / 160) % 10] +
                            (i >= 1600 ? QString::number(i / 1600) : QString());
        if (!vus.contains(nom.toLower())) {
            vus.insert(nom.toLower());
            noms << nom;
        }
    }
    return noms;
}

const QStringList& epithetes() {
    static const QStringList l{"alba",      "rubra",   "nana",     "elegans",     "grandiflora",
                               "compacta",  "pendula", "hybrida",  "tenuifolia",  "speciosa",
                               "aurea",     "minor",   "maritima", "officinalis", "globosa",
                               "splendens", "erecta",  "patula",   "variegata",   "fragrans"};
    return l;
}

const QStringList& qualificatifs() {
    static const QStringList l{"blanche",   "rouge",      "naine",     "élégante",         "à grandes fleurs",
                               "compacte",  "retombante", "hybride",   "à feuilles fines", "superbe",
                               "dorée",     "petite",     "des côtes", "officinale",       "globuleuse",
                               "éclatante", "dressée",    "étalée",    "panachée",         "parfumée"};
    return l;
}

class Tirage {
  public:
    // entre draws in de..a inclusive and needs a >= de; pile gives true half the time.
    explicit Tirage(quint32 graine) : h_(graine) {}
    int entre(int de, int a) { return de + int(h_.bounded(quint32(a - de + 1))); }
    bool pile() { return h_.bounded(2) == 0; }
    QRandomGenerator& generateur() { return h_; }

  private:
    QRandomGenerator h_;
};

void valeurs(const Donnees& d, Plante& p, Tirage& t) {
    auto nb = [&](int c) { return int(d.criteres[c].libelles.size()); };
    // Uses first: the aerial effect and the bed role follow from them.
    const int genre_usage = t.entre(0, 2);
    if (genre_usage != 1)
        for (int k = 0, n = t.entre(1, 2); k < n; ++k)
            p.multi[25][t.entre(1, qMin(4, nb(25)))] = true;
    if (genre_usage != 0 && nb(25) >= 5)
        for (int k = 0, n = t.entre(1, 2); k < n; ++k)
            p.multi[25][t.entre(5, qMin(7, nb(25)))] = true;
    bool aerien = false, massif = false;
    for (int k = 1; k <= 4; ++k)
        aerien = aerien || p.multi[25][k];
    for (int k = 5; k <= 7; ++k)
        massif = massif || p.multi[25][k];
    // Every single-choice criterion is drawn, then c6, c3 and c5 are cleared when their use is
    // absent, as verifier_plante demands.
    for (int c = 1; c <= NB_SIMPLES; ++c)
        p.crit[c] = t.entre(1, nb(c));
    if (!aerien) p.crit[6] = 0;
    if (!massif) p.crit[3] = p.crit[5] = 0;

    // One or two neighbouring values of c21, starting at 1, 2 or 3.
    const int premier = t.entre(1, qMin(nb(21), 3));
    for (int k = premier; k <= qMin(nb(21), premier + t.entre(0, 1)); ++k)
        p.multi[21][k] = true;
    const int mois = qMin(nb(23), 12);
    // Flowering runs debut..fin: debut 5 and a draw of 3 give months 5..8. The effect period c22
    // then widens by up to one month at each end.
    const int debut = t.entre(qMin(3, mois), qMin(8, mois));
    const int fin = qMin(mois, debut + t.entre(1, 5));
    for (int m = debut; m <= fin; ++m)
        p.multi[23][m] = true;
    for (int m = qMax(1, debut - t.entre(0, 1)); m <= qMin(qMin(nb(22), 12), fin + t.entre(0, 1)); ++m)
        p.multi[22][m] = true;
    for (int k = 0, n = t.entre(1, 3); k < n; ++k)
        p.multi[24][t.entre(1, nb(24))] = true;
    // Value 1 of c26 is always set; c23 and c24 always receive values here, so the "fleurs" rule
    // holds.
    p.multi[26][1] = true;
    if (t.pile()) p.multi[26][t.entre(1, nb(26))] = true;
    for (int k = 0, n = t.entre(1, 3); k < n; ++k)
        p.multi[27][t.entre(1, nb(27))] = true;
    for (int k = 0, n = t.entre(0, 2); k < n; ++k)
        p.multi[28][t.entre(1, nb(28))] = true;
    for (int k = 0, n = t.entre(1, 2); k < n; ++k)
        p.multi[30][t.entre(1, nb(30))] = true;
    static const char* saisons[] = {"hiver", "hiver", "printemps", "printemps", "printemps", "été",
                                    "été",   "été",   "automne",   "automne",   "automne",   "hiver"};
    // Seasons follow the c22 months as in plante_de; a season missing from criterion 29 falls back
    // to value 1.
    for (int m = 1; m <= 12; ++m)
        if (p.multi[22][m]) {
            const int v = int(d.criteres[29].libelles.indexOf(QString::fromUtf8(saisons[m - 1])));
            p.multi[29][v >= 0 ? v + 1 : 1] = true;
        }
}

} // namespace

Donnees synthetique(const Donnees& modele, int n) {
    if (n < 1 || n > MAX_PLANTES) throw ErreurSource(QStringLiteral("--synthetique : 1 à 3000 plantes"));
    Donnees d = modele;
    d.plantes.clear();
    // Genus sizes: the big genus, then genera of 1 to 40 species.
    QList<int> tailles{taille_grand_genre(n)};
    // Sizes 1 + (7g mod 40), the last one cut to what remains: n = 10 gives the big genus 4, then
    // min(6, 8) = 6, so sizes {4, 6}.
    for (int reste = n - tailles.first(), g = 1; reste > 0; ++g) {
        const int t = qMin(reste, 1 + (g * 7) % 40);
        tailles << t;
        reste -= t;
    }
    const QStringList genres = noms_de_genres(int(tailles.size()));
    Tirage t(2006);
    int i = 0;
    for (int g = 0; g < tailles.size(); ++g) {
        for (int s = 0; s < tailles[g]; ++s, ++i) {
            Plante p;
            // One index e chooses both the epithet and the French qualifier, so the Latin and
            // French names agree.
            const int e = (i * 7 + g) % int(epithetes().size());
            p.famille = 1 + g % int(qMax<qsizetype>(1, d.familles.size()));
            p.genre[1] = p.genre[3] = genres[g];
            // Nomenclature 2 renames every sixth genus, starting with genus 1, with the "Pseudo"
            // prefix; nomenclature 3 marks every fourth plant as a hybrid with "x ".
            p.genre[2] = g % 6 == 1 ? QStringLiteral("Pseudo") + genres[g].toLower() : genres[g];
            p.espece[1] = p.espece[2] = epithetes()[e];
            p.espece[3] = i % 4 == 0 ? QStringLiteral("x ") + epithetes()[e] : epithetes()[e];
            // The cultivar carries the plant number, as 'Série 0001', keeping list names distinct
            // across plants.
            p.variete[1] = p.variete[2] = p.variete[3] =
                QStringLiteral("'Série %1'").arg(i + 1, 4, 10, QChar('0'));
            p.genre_fr = QStringLiteral("Fleur de ") + genres[g];
            p.nom_fr = p.genre_fr + ' ' + qualificatifs()[e];
            p.origine = QStringLiteral("Plante de synthèse n° %1, genre %2.").arg(i + 1).arg(g + 1);
            if (i % 3 == 0)
                p.obs1 = QStringLiteral("Observation de synthèse pour la plante %1 : arroser au pied, "
                                        "supprimer les fleurs fanées, pincer au besoin.")
                             .arg(i + 1);
            p.ou = QStringLiteral("synthétique %1").arg(i + 1);
            valeurs(d, p, t);
            d.plantes.append(p);
        }
    }
    // Observation numbers in another order than the plants.
    QList<int> fiches;
    for (int k = 1; k <= n; ++k)
        fiches << k;
    // A Fisher–Yates shuffle with the same generator turns 1..n into a permutation, as verifier
    // requires.
    for (int k = n - 1; k > 0; --k)
        fiches.swapItemsAt(k, t.entre(0, k));
    for (int k = 0; k < n; ++k)
        d.plantes[k].num_fiche = fiches[k];
    // Throws ErreurSource when the kept criteria or tabs cannot hold the generated values.
    verifier(d);
    return d;
}

} // namespace exemple
