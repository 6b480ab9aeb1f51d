// Timing of the three text searches on the synthetic data set of 3000
// plants (observation numbers in another order than the plants): each reads
// the plant file, the observation search the observation file too.
#include "../../base/tests/exemple.h"
#include "disques.h"
#include "etat.h"
#include "etat_recherche.h"
#include "textes.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
// Plants of the synthetic set; the checks below count marks over plants 1 to 3000.
constexpr int NB_ESP = 3000;
}

class TstBenchTextes : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void noms_data();
    void noms();
    void observations_data();
    void observations();
    void origine_data();
    void origine();

  private:
    // Plants whose column 0 of sel is not zero, that is those the last search marked.
    int marques() const {
        int n = 0;
        for (int i = 1; i <= NB_ESP; ++i)
            n += etat_.sel[size_t(i)][0] != 0;
        return n;
    }

    QTemporaryDir dir_;
    Etat etat_;
};

void TstBenchTextes::initTestCase() {
    QVERIFY(dir_.isValid());
    QString sortie;
    QVERIFY2(exemple::construire({dir_.path(), QStringLiteral("--synthetique"), QString::number(NB_ESP),
                                  QStringLiteral("--sans-photos")},
                                 &sortie) == 0,
             qPrintable(sortie));
    etat_.rep_data =
        plateforme::Disques::courant().windows(dir_.filePath(QStringLiteral("data"))) + QLatin1Char('\\');
    etat_.rep_uti = etat_.rep_data;
    etat_.nom_base = QStringLiteral("annu");
    // The plant file holds fixed-length records, one per plant.
    QCOMPARE(QFileInfo(dir_.filePath(QStringLiteral("data/annu.dat"))).size(),
             qint64(NB_ESP) * t_fiche::LONGUEUR);
    etat_.nb_esp = NB_ESP;
    // Index 0 unused; plants 1 to 3000 start unmarked. No row clears the marks, so an "absent" row
    // that expects 0 after a "trouvé" row relies on each search rewriting column 0.
    etat_.sel.assign(NB_ESP + 1, {0, 0, 0});
}

void TstBenchTextes::noms_data() {
    QTest::addColumn<QString>("vfam");
    QTest::addColumn<QString>("vgen");
    QTest::addColumn<QString>("vnfr");
    // The big genus "Calonia" holds the first 999 plants.
    QTest::newRow("genre") << ""
                           << "calo"
                           << "";
    QTest::newRow("famille et genre") << "bégon"
                                      << "CA"
                                      << "";
    QTest::newRow("nom français") << ""
                                  << ""
                                  << "ÉLÉGANTE";
}

void TstBenchTextes::noms() {
    QFETCH(QString, vfam);
    QFETCH(QString, vgen);
    QFETCH(QString, vnfr);
    ChampsTexte& t = etat_rech(etat_).textes;
    // Back to empty fields, so the values of an earlier row or slot do not take part in this
    // search.
    t = ChampsTexte{};
    t.vfam = vfam;
    t.vgen = vgen;
    t.vnfr = vnfr;
    QBENCHMARK {
        rech_nom(etat_);
    }
    // A search that marks some plants but not all.
    QVERIFY(marques() > 0);
    QVERIFY(marques() < NB_ESP);
    // The lowercase "calo" finds all 999 plants of "Calonia", so the genus comparison does not
    // depend on case.
    if (vgen == QStringLiteral("calo")) QCOMPARE(marques(), 999);
}

void TstBenchTextes::observations_data() {
    QTest::addColumn<QString>("obs1");
    QTest::addColumn<QString>("obs2");
    QTest::addColumn<int>("trouvees");
    // Every third plant has the synthetic observation text.
    QTest::newRow("trouvé") << "FANÉES"
                            << "" << 1000;
    // Neither text exists in any observation, with both fields filled.
    QTest::newRow("absent, deux champs") << "zzz"
                                         << "yyy" << 0;
}

void TstBenchTextes::observations() {
    QFETCH(QString, obs1);
    QFETCH(QString, obs2);
    QFETCH(int, trouvees);
    ChampsTexte& t = etat_rech(etat_).textes;
    t = ChampsTexte{};
    // Observation fields are indexed from 1; the second stays empty in the "trouvé" row.
    t.lobs[1] = obs1;
    t.lobs[2] = obs2;
    QBENCHMARK {
        rech_obs(etat_);
    }
    QCOMPARE(marques(), trouvees);
}

void TstBenchTextes::origine_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("trouvees");
    // "n° 12" then a comma or a digit: plants 12, 120..129, 1200..1299.
    QTest::newRow("trouvé") << "SYNTHÈSE N° 12" << 111;
    QTest::newRow("absent") << "zzz" << 0;
}

void TstBenchTextes::origine() {
    QFETCH(QString, texte);
    QFETCH(int, trouvees);
    ChampsTexte& t = etat_rech(etat_).textes;
    t = ChampsTexte{};
    // The origin search uses the single lphy field, all others left empty.
    t.lphy = texte;
    QBENCHMARK {
        rech_phy(etat_);
    }
    QCOMPARE(marques(), trouvees);
}

QTEST_GUILESS_MAIN(TstBenchTextes)
#include "tst_bench_textes.moc"
