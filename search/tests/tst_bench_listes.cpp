// Timing of the list fills on a base of 3000 plants: the species list of a
// genus of 999 species (sheet loading included), the selection page with
// every plant selected, and the genus positions.
#include "disques.h"
#include "etat.h"
#include "listes.h"
#include "recherche.h"
#include "records.h"
#include "selection.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Plants in the base, so records 1 to 3000 in every file written below.
constexpr int NB_ESP = 3000;
constexpr int GRAND = 999; // species of the first genus
// Species per genus after the first: 3000 − 999 = 2001 leaves 200 genera of ten and a last one of
// a single species, so nb_genres_ ends at 1 + 201 = 202.
constexpr int PAR_GENRE = 10;

// Truncates, so the file holds only these bytes, and checks that every byte was written.
void ecrire(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(octets), octets.size());
}

} // namespace

// Builds the base once in initTestCase; the benchmark slots then share etat_, each filling its
// lists again from that state.
class TstBenchListes : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void page0_genre_de_999();
    void selection_entiere_data();
    void selection_entiere();
    void positions_des_genres();
    void liste_des_genres();

  private:
    QTemporaryDir dir_;
    Etat etat_;
    Recherche recherche_;
    // Counted while the genus file is written, then used as the expected length of every genus
    // list.
    int nb_genres_ = 0;
};

void TstBenchListes::initTestCase() {
    QVERIFY(dir_.isValid());
    const QString h = dir_.path() + QLatin1Char('/');
    QByteArray dat, obs, en, gn;
    // One plant record and one empty observation record per plant, all of family "1", numbered
    // like their record.
    for (int i = 1; i <= NB_ESP; ++i) {
        t_fiche f;
        f.famille = QStringLiteral("1");
        f.num_fiche = qint16(i);
        dat += f.ecrire();
        obs += t_obs().ecrire();
    }
    t_famille fam;
    fam.nom = QStringLiteral("Famille");
    // Records 1..999: the genus "Agenre", listed in an order unlike the
    // alphabetical one; then genera of ten species.
    int r = 0;
    // Genus lines hold the name, the first species record and the species count: here records 1 to
    // 999.
    gn += QStringLiteral("\"Agenre\",1,%1\r\n").arg(GRAND).toLatin1();
    nb_genres_ = 1;
    for (; r < GRAND; ++r) {
        t_liste l;
        // 7919 shares no factor with 999 = 27 × 37, so each suffix from 0000 to 0998 comes once,
        // in an order unlike the records' (r = 1 gives 7919 % 999 = 926).
        l.nom = QStringLiteral("Agenre espece %1").arg((r * 7919) % GRAND, 4, 10, QLatin1Char('0'));
        l.num = qint16(r + 1);
        l.idx_genre = 0;
        en += l.ecrire();
    }
    while (r < NB_ESP) {
        // The last genus gets only 3000 − 2999 = 1 species.
        const int n = qMin(PAR_GENRE, NB_ESP - r);
        const QString genre = QStringLiteral("Genre%1").arg(nb_genres_, 4, 10, QLatin1Char('0'));
        gn += QStringLiteral("\"%1\",%2,%3\r\n").arg(genre).arg(r + 1).arg(n).toLatin1();
        for (int k = 0; k < n; ++k, ++r) {
            t_liste l;
            l.nom = genre + QStringLiteral(" espece %1").arg(k);
            l.num = qint16(r + 1);
            l.idx_genre = qint16(nb_genres_);
            en += l.ecrire();
        }
        ++nb_genres_;
    }
    ecrire(h + QStringLiteral("b.dat"), dat);
    ecrire(h + QStringLiteral("b.obs"), obs);
    ecrire(h + QStringLiteral("famill.dat"), fam.ecrire());
    ecrire(h + QStringLiteral("b.en1"), en);
    ecrire(h + QStringLiteral("b.gn1"), gn);
    etat_.recherche = &recherche_;
    // The data folder as a Windows path ending in a backslash; the user folder is the same one.
    etat_.rep_data = plateforme::Disques::courant().windows(dir_.path()) + QLatin1Char('\\');
    etat_.rep_uti = etat_.rep_data;
    etat_.nom_base = QStringLiteral("b");
    etat_.nb_esp = NB_ESP;
    // Index 0 stays unused so a plant number indexes its row; the three columns start at zero.
    etat_.sel.assign(NB_ESP + 1, {0, 0, 0});
    etat_.serie_marq.assign(NB_ESP + 1, 0);
    // Genus positions first, then the genus list of page 0 from record 1; this also fills the
    // species list of page 0 with the first genus, as the next check shows.
    charge_idx_genre(etat_);
    remp_liste_gen(etat_, 0, 1);
    QCOMPARE(etat_.panneau.liste_gen[0].nombre(), nb_genres_);
    QCOMPARE(etat_.panneau.liste_esp[0].nombre(), GRAND);
}

void TstBenchListes::page0_genre_de_999() {
    QBENCHMARK {
        remp_liste_esp(etat_, 0, 1, GRAND);
    }
    QCOMPARE(etat_.panneau.liste_esp[0].nombre(), GRAND);
    // Sorted by name, the first entry is record 1, whose suffix is (0 × 7919) % 999 = 0.
    QCOMPARE(etat_.panneau.liste_esp[0].texte(0), QStringLiteral("Agenre espece 0000"));
    QCOMPARE(etat_.esp_cour, qint32(etat_.panneau.liste_esp[0].numero(0)));
    // The sheet loaded is the one of the species made current by the fill.
    QCOMPARE(etat_.rec_esp.num_fiche, qint16(etat_.esp_cour));
}

void TstBenchListes::selection_entiere_data() {
    QTest::addColumn<bool>("garder");
    QTest::newRow("sans garder") << false;
    QTest::newRow("garder selection") << true;
}

void TstBenchListes::selection_entiere() {
    QFETCH(bool, garder);
    for (int i = 1; i <= NB_ESP; ++i)
        etat_.sel[size_t(i)][0] = -1;
    etat_.garder_sel = garder;
    if (garder) memo_sel(etat_, QStringLiteral("sv"));
    QBENCHMARK {
        remp_liste_sel(etat_);
    }
    // Put back so the slots that follow do not run with the selection kept.
    etat_.garder_sel = false;
    QCOMPARE(etat_.nb_sel, qint16(NB_ESP));
    QCOMPARE(etat_.panneau.liste_gen[1].nombre(), nb_genres_);
    QCOMPARE(etat_.panneau.liste_esp[1].nombre(), GRAND);
}

void TstBenchListes::positions_des_genres() {
    QBENCHMARK {
        charge_idx_genre(etat_);
    }
    QCOMPARE(etat_.sel[1][1], qint16(0));
    // Plant 3000 is the single species of the last genus, at position 201.
    QCOMPARE(etat_.sel[NB_ESP][1], qint16(nb_genres_ - 1));
}

void TstBenchListes::liste_des_genres() {
    QBENCHMARK {
        remp_liste_gen(etat_, 0, 1);
    }
    QCOMPARE(etat_.panneau.liste_gen[0].nombre(), nb_genres_);
}

QTEST_GUILESS_MAIN(TstBenchListes)
#include "tst_bench_listes.moc"
