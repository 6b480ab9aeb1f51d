// Timing of the multicriteria search on the synthetic data set of 3000
// plants, against the same queries answered by SQLite over the same plants
// in an in-memory database with an index on each criterion column; then
// the selection page rebuilt from the result. Each query's answer is
// checked against SQLite's, so the figures compare like with like.
#include "../../../base/tests/exemple.h"
#include "disques.h"
#include "donnees.h"
#include "etat.h"
#include "etat_recherche.h"
#include "fichier_rec.h"
#include "index_crit.h"
#include "listes.h"
#include "recherche.h"
#include "records.h"
#include "reglages.h"
#include "selection.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

namespace {

constexpr int NB_ESP = 3000;

struct Requete {
    QMap<int, int> choix;         // single-choice criterion -> value
    QMap<int, QList<int>> coches; // multi-choice criterion -> ticked values
};

} // namespace

Q_DECLARE_METATYPE(Requete)

class TstBenchRecherche : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString ancien_;
    Etat etat_;
    Recherche recherche_;
    sqlite3* db_ = nullptr;
    QList<t_fiche> plantes_;

    void poser(const Requete& q) {
        etat_.crit_val.fill(0);
        for (auto& ligne : etat_.crit_multi)
            ligne.fill(0);
        for (auto it = q.choix.begin(); it != q.choix.end(); ++it)
            etat_.crit_val[size_t(it.key())] = qint16(it.value());
        for (auto it = q.coches.begin(); it != q.coches.end(); ++it)
            for (int k : it.value())
                etat_.crit_multi[size_t(it.key())][size_t(k)] = 1;
    }
    QList<int> marques() const {
        QList<int> r;
        for (int i = 1; i <= etat_.nb_esp; ++i)
            if (etat_.sel[size_t(i)][0] == -1) r << i;
        return r;
    }
    // The query as SQL: equality on each chosen single-choice column, and a
    // common bit with the ticked values on each multi-choice column.
    QByteArray sql(const Requete& q) const {
        QStringList conditions;
        for (auto it = q.choix.begin(); it != q.choix.end(); ++it)
            conditions << QStringLiteral("c%1 = %2").arg(it.key()).arg(it.value());
        for (auto it = q.coches.begin(); it != q.coches.end(); ++it) {
            qint64 masque = 0;
            for (int k : it.value())
                masque |= qint64(1) << k;
            conditions << QStringLiteral("(c%1 & %2) != 0").arg(it.key()).arg(masque);
        }
        QString s = QStringLiteral("SELECT id FROM plante");
        if (!conditions.isEmpty()) s += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
        return s.toUtf8();
    }
    void executer(const char* s) {
        char* err = nullptr;
        QVERIFY2(sqlite3_exec(db_, s, nullptr, nullptr, &err) == SQLITE_OK, err);
    }

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QString sortie;
        QVERIFY2(exemple::construire({dir_.path(), QStringLiteral("--synthetique"), QString::number(NB_ESP),
                                      QStringLiteral("--sans-photos")},
                                     &sortie) == 0,
                 qPrintable(sortie));
        ancien_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        etat_.recherche = &recherche_;
        lit_tavelo_ini(etat_);
        complete_lecteurs(etat_);
        etat_.nb_esp = calcule_nb_esp(etat_);
        QCOMPARE(int(etat_.nb_esp), NB_ESP);
        lit_lib_crit(etat_);
        lit_ndx_deb(etat_);
        dimensionne_sel(etat_);
        charge_idx_genre(etat_);
        remp_liste_gen(etat_, 0, 1);

        // The same plants, from the plant file, in SQLite.
        FichierRec dat(fichier_donnees(etat_, QStringLiteral(".dat")), t_fiche::LONGUEUR);
        for (int i = 1; i <= NB_ESP; ++i)
            plantes_ << t_fiche::lire(dat.lire(i));
        QCOMPARE(sqlite3_open(":memory:", &db_), SQLITE_OK);
        QStringList colonnes;
        for (int c = 1; c <= 30; ++c)
            colonnes << QStringLiteral("c%1 INTEGER").arg(c);
        executer(QStringLiteral("CREATE TABLE plante(id INTEGER PRIMARY KEY, %1)")
                     .arg(colonnes.join(", "))
                     .toUtf8());
        executer("BEGIN");
        QStringList places;
        for (int c = 1; c <= 30; ++c)
            places << QStringLiteral("?%1").arg(c + 1);
        sqlite3_stmt* ins = nullptr;
        const QByteArray s =
            QStringLiteral("INSERT INTO plante VALUES(?1, %1)").arg(places.join(", ")).toUtf8();
        QCOMPARE(sqlite3_prepare_v2(db_, s.constData(), -1, &ins, nullptr), SQLITE_OK);
        for (int i = 1; i <= NB_ESP; ++i) {
            const t_fiche& f = plantes_[i - 1];
            sqlite3_bind_int(ins, 1, i);
            for (int c = 1; c <= 20; ++c)
                sqlite3_bind_int(ins, c + 1, f.crit[size_t(c)]);
            for (int c = 21; c <= 30; ++c) {
                qint64 masque = 0;
                for (int k = 1; k <= 20; ++k)
                    if (f.multi(c, k) == 1) masque |= qint64(1) << k;
                sqlite3_bind_int64(ins, c + 1, masque);
            }
            QCOMPARE(sqlite3_step(ins), SQLITE_DONE);
            sqlite3_reset(ins);
        }
        sqlite3_finalize(ins);
        executer("COMMIT");
        for (int c = 1; c <= 30; ++c)
            executer(QStringLiteral("CREATE INDEX i_c%1 ON plante(c%1)").arg(c).toUtf8());
        executer("ANALYZE");
    }
    void cleanupTestCase() {
        sqlite3_close(db_);
        QDir::setCurrent(ancien_);
    }

    void recherche_data() {
        QTest::addColumn<Requete>("requete");
        QTest::addColumn<int>("moteur"); // 0 index read at each search, 1 index kept, 2 SQLite
        // The worst search: every single-choice criterion chosen (the values
        // of a plant that has all twenty and some value of each multi-choice
        // criterion, so that something is found) and every multi-choice
        // value ticked.
        Requete pire;
        int modele = 0;
        for (int i = 0; i < NB_ESP && modele == 0; ++i) {
            bool complet = true;
            for (int c = 1; c <= 20; ++c)
                complet = complet && plantes_[i].crit[size_t(c)] > 0;
            for (int c = 21; c <= 30; ++c) {
                bool une = false;
                for (int k = 1; k <= 20; ++k)
                    une = une || plantes_[i].multi(c, k) == 1;
                complet = complet && une;
            }
            if (complet) modele = i + 1;
        }
        QVERIFY(modele > 0);
        for (int c = 1; c <= 20; ++c)
            pire.choix[c] = plantes_[modele - 1].crit[size_t(c)];
        Requete multiples;
        for (int c = 21; c <= 30; ++c)
            for (int k = 1; k <= etat_.nb_val_crit[size_t(c)]; ++k)
                pire.coches[c] << k;
        multiples.coches = pire.coches;
        // A typical one: a height, two exposures, three months of flowering
        // and a colour.
        Requete typique;
        typique.choix[1] = 2;
        typique.coches[21] = {1, 2};
        typique.coches[23] = {6, 7, 8};
        typique.coches[30] = {1};
        for (int m : {0, 1, 2}) {
            const char* qui[] = {"index lu à chaque recherche, ", "index gardé, ", "SQLite, "};
            QTest::newRow(QByteArray(qui[m]) + "pire") << pire << m;
            QTest::newRow(QByteArray(qui[m]) + "typique") << typique << m;
            QTest::newRow(QByteArray(qui[m]) + "tout coché sans choix unique") << multiples << m;
        }
    }
    void recherche() {
        QFETCH(Requete, requete);
        QFETCH(int, moteur);
        poser(requete);
        QList<int> resultat;
        // The index was written a moment ago, so each search reads it again;
        // an installed data set is older, and its records read once are kept.
        etat_rech(etat_).cache_ndx.delai = moteur == 1 ? 0 : 2000;
        if (moteur == 2) {
            sqlite3_stmt* st = nullptr;
            const QByteArray s = sql(requete);
            QCOMPARE(sqlite3_prepare_v2(db_, s.constData(), -1, &st, nullptr), SQLITE_OK);
            std::vector<int> ids;
            ids.reserve(NB_ESP);
            QBENCHMARK {
                ids.clear();
                sqlite3_reset(st);
                while (sqlite3_step(st) == SQLITE_ROW)
                    ids.push_back(sqlite3_column_int(st, 0));
            }
            sqlite3_finalize(st);
            resultat = QList<int>(ids.begin(), ids.end());
            std::sort(resultat.begin(), resultat.end());
        } else {
            QBENCHMARK {
                rech_cu(etat_);
                rech_cm(etat_);
            }
            resultat = marques();
        }
        // Both answer the same, whichever is timed.
        poser(requete);
        rech_cu(etat_);
        rech_cm(etat_);
        QCOMPARE(resultat, marques());
        QVERIFY(!resultat.isEmpty());
    }

    // The selection page from the typical search's result.
    void page_de_selection() {
        Requete typique;
        typique.choix[1] = 2;
        typique.coches[21] = {1, 2};
        typique.coches[23] = {6, 7, 8};
        typique.coches[30] = {1};
        poser(typique);
        rech_cu(etat_);
        rech_cm(etat_);
        const int n = int(marques().size());
        QBENCHMARK {
            remp_liste_sel(etat_);
        }
        QCOMPARE(int(etat_.nb_sel), n);
        QCOMPARE(etat_.panneau.aff1, QString::number(n));
        QVERIFY(etat_.panneau.liste_gen[1].nombre() > 0);
    }
};

QTEST_GUILESS_MAIN(TstBenchRecherche)
#include "tst_bench_recherche.moc"
