// Start-up tables of the data set and the two maintenance actions.
#include "disques.h"
#include "donnees.h"
#include "erreur.h"
#include "etat.h"
#include "fichier_rec.h"
#include "lecture_interdite.h"
#include "maintenance.h"
#include "records.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// dir_ lives as long as the test object, so files written by one slot stay for the next; slots
// that need a missing file use the base name "absent" or remove the file.
class TstDonnees : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    void prepare(Etat& e) {
        // rep_data takes the drive form of the folder and ends in a backslash, since file names
        // are appended to it; nom_base "b" gives names such as b.dat and b.obs.
        e.rep_data = plateforme::Disques::courant().windows(dir_.path()) + "\\";
        e.nom_base = QStringLiteral("b");
    }
    void ecrire(const QString& nom, const QByteArray& contenu) {
        QFile f(dir_.filePath(nom));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    QByteArray lire(const QString& nom) {
        QFile f(dir_.filePath(nom));
        // A file that cannot be opened reads as an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

  private slots:
    // Plant records are 1224 bytes and only whole records count, so 1224 * 2 + 1000 bytes still
    // give 2, and an empty file gives 0.
    void nombre_de_plantes_data() {
        QTest::addColumn<int>("octets");
        QTest::addColumn<int>("nb_esp");
        QTest::newRow("2448") << 2448 << 2;
        QTest::newRow("250 records") << 1224 * 250 << 250;
        QTest::newRow("cut short") << 1224 * 2 + 1000 << 2;
        QTest::newRow("empty") << 0 << 0;
    }
    void nombre_de_plantes() {
        QFETCH(int, octets);
        QFETCH(int, nb_esp);
        Etat e;
        prepare(e);
        ecrire("b.dat", QByteArray(octets, '\0'));
        QCOMPARE(int(calcule_nb_esp(e)), nb_esp);
        e.nb_esp = calcule_nb_esp(e);
        // dimensionne_sel sizes sel and serie_marq to nb_esp + 1 rows; ligne_sel throws Erreur for
        // nb_esp + 1 and for -1.
        dimensionne_sel(e);
        QCOMPARE(int(e.sel.size()), nb_esp + 1);
        QCOMPARE(int(e.serie_marq.size()), nb_esp + 1);
        QVERIFY_THROWS_EXCEPTION(Erreur, e.ligne_sel(nb_esp + 1));
        QVERIFY_THROWS_EXCEPTION(Erreur, e.ligne_sel(-1));
    }

    // A missing plant file throws Erreur 53.
    void plantes_absentes() {
        Etat e;
        prepare(e);
        e.nom_base = QStringLiteral("absent");
        try {
            calcule_nb_esp(e);
            QFAIL("a missing plant file must fail");
        } catch (const Erreur& err) {
            QCOMPARE(err.numero(), 53);
        }
    }

    // A plant or observation file that is there but is a folder, or cannot
    // be read, is an access failure (75), not a missing file.
    void plantes_et_observations_inaccessibles_data() {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<bool>("dossier");
        QTest::addColumn<int>("erreur");
        QTest::newRow("dossier des plantes") << "b.dat" << true << 75;
        QTest::newRow("dossier des observations") << "b.obs" << true << 75;
        QTest::newRow("observations illisibles") << "b.obs" << false << 75;
    }
    void plantes_et_observations_inaccessibles() {
        QFETCH(QString, fichier);
        QFETCH(bool, dossier);
        QFETCH(int, erreur);
        QTemporaryDir d;
        Etat e;
        e.rep_data = plateforme::Disques::courant().windows(d.path()) + "\\";
        e.nom_base = QStringLiteral("b");
        e.nb_esp = 3;
        // Writes three plant records and one observation record of 'o', then replaces one of the
        // two files with a folder or with an empty file made unreadable.
        QFile plantes(d.filePath("b.dat"));
        QVERIFY(plantes.open(QIODevice::WriteOnly));
        plantes.write(QByteArray(3 * 1224, '\0'));
        plantes.close();
        QFile obs(d.filePath("b.obs"));
        QVERIFY(obs.open(QIODevice::WriteOnly));
        obs.write(QByteArray(1560, 'o'));
        obs.close();
        QVERIFY(QFile::remove(d.filePath(fichier)));
        std::unique_ptr<LectureInterdite> interdite;
        if (dossier) {
            QVERIFY(QDir(d.path()).mkdir(fichier));
        } else {
            // Opening for writing creates the empty file that LectureInterdite then makes
            // unreadable; the slot is skipped where reading cannot be blocked.
            QVERIFY(QFile(d.filePath(fichier)).open(QIODevice::WriteOnly));
            interdite = std::make_unique<LectureInterdite>(d.filePath(fichier));
            if (!interdite->efficace()) QSKIP("every file can be read here");
        }
        // recu stays 0 when nothing is thrown, so the comparison fails.
        int recu = 0;
        try {
            if (fichier == "b.dat")
                calcule_nb_esp(e);
            else
                complete_obs(e);
        } catch (const Erreur& err) {
            recu = err.numero();
        }
        QCOMPARE(recu, erreur);
    }

    // b.lco holds 30 blocks, each a title line followed by 20 label lines. lib_crit[c][0] is the
    // title, and nb_val_crit[c] counts the labels before the first empty one.
    void titres_des_criteres() {
        QByteArray lco;
        for (int c = 1; c <= 30; ++c) {
            lco += "\"Titre " + QByteArray::number(c) + "\"\r\n";
            // Apart from criteria 3 and 4, criterion c fills labels 1 to c % 12 + 1, so criterion
            // 1 fills 2 labels and criterion 12 fills 1.
            for (int k = 1; k <= 20; ++k) {
                // Criterion 3: labels 1..5 filled, 6 empty, 7 filled again.
                const bool plein = c == 3 ? (k <= 5 || k == 7) : (c == 4 || k <= c % 12 + 1);
                lco += plein ? "v" + QByteArray::number(k) + "\r\n" : "\r\n";
            }
        }
        ecrire("b.lco", lco);
        Etat e;
        prepare(e);
        lit_lib_crit(e);
        QCOMPARE(e.lib_crit[1][0], QString("Titre 1"));
        QCOMPARE(e.lib_crit[3][5], QString("v5"));
        // Criterion 3 counts 5: label 7, after the gap, is not counted.
        QCOMPARE(int(e.nb_val_crit[3]), 5);
        QCOMPARE(int(e.nb_val_crit[4]), 20);
        QCOMPARE(int(e.nb_val_crit[1]), 2);
        QCOMPARE(e.lib_crit[30][0], QString("Titre 30"));

        // Keeping only half the file cuts the blocks short, which throws.
        ecrire("b.lco", lco.left(lco.size() / 2));
        QVERIFY_THROWS_EXCEPTION(Erreur, lit_lib_crit(e));
    }

    // b.c_o gives one number per criterion, with spaces around it, read into ndx_deb[1..30]; a
    // missing file throws 53.
    void debuts_d_index() {
        QByteArray co;
        for (int c = 1; c <= 30; ++c)
            co += " " + QByteArray::number(c * 10) + " \r\n";
        ecrire("b.c_o", co);
        Etat e;
        prepare(e);
        lit_ndx_deb(e);
        QCOMPARE(int(e.ndx_deb[1]), 10);
        QCOMPARE(int(e.ndx_deb[30]), 300);
        // The file is removed so that the same Etat then meets a missing file.
        QFile::remove(dir_.filePath("b.c_o"));
        try {
            lit_ndx_deb(e);
            QFAIL("a missing index start file must fail");
        } catch (const Erreur& err) {
            QCOMPARE(err.numero(), 53);
        }
    }

    // complete_obs pads b.obs with zero bytes up to nb_esp records of 1560 bytes. With 5 plants
    // and 3 records, the file reaches 7800 bytes: 4680 kept and 3120 added.
    void extension_des_observations() {
        Etat e;
        prepare(e);
        e.nb_esp = 5;
        QByteArray trois(3 * 1560, 'o');
        ecrire("b.obs", trois);
        complete_obs(e);
        const QByteArray apres = lire("b.obs");
        QCOMPARE(apres.size(), 7800);
        QCOMPARE(apres.left(4680), trois);
        QCOMPARE(apres.mid(4680), QByteArray(3120, '\0'));
        // Long enough: left alone.
        e.nb_esp = 4;
        // The file is never shortened: 4 plants still leave 7800 bytes.
        complete_obs(e);
        QCOMPARE(lire("b.obs").size(), 7800);
    }

    // A partial record is kept and padded: 1660 bytes grow to 3120, with 1460 zeros added.
    void observations_coupees() {
        Etat e;
        prepare(e);
        e.nb_esp = 2;
        ecrire("b.obs", QByteArray(1560 + 100, 'o'));
        complete_obs(e);
        const QByteArray apres = lire("b.obs");
        QCOMPARE(apres.size(), 2 * 1560);
        QCOMPARE(apres.left(1660), QByteArray(1660, 'o'));
        QCOMPARE(apres.mid(1660), QByteArray(1460, '\0'));
    }

    // When b.obs cannot be written, complete_obs leaves it at one record and throws nothing.
    void observations_en_lecture_seule() {
        Etat e;
        prepare(e);
        e.nb_esp = 3;
        ecrire("b.obs", QByteArray(1560, 'o'));
        QFile::setPermissions(dir_.filePath("b.obs"), QFile::ReadOwner);
        // As root only an immutable file resists writing.
        const bool immuable = QProcess::execute("chattr", {"+i", dir_.filePath("b.obs")}) == 0;
        // If the file still opens for writing, neither the rights nor the immutable flag hold
        // here.
        if (QFile(dir_.filePath("b.obs")).open(QIODevice::ReadWrite))
            QSKIP("no way to make a file read-only here");
        complete_obs(e);
        // The immutable flag is removed so that the temporary folder can be deleted.
        if (immuable) QProcess::execute("chattr", {"-i", dir_.filePath("b.obs")});
        QCOMPARE(lire("b.obs").size(), 1560);
    }

    // A missing observation file throws.
    void observations_absentes() {
        Etat e;
        prepare(e);
        e.nom_base = QStringLiteral("absent");
        e.nb_esp = 1;
        QVERIFY_THROWS_EXCEPTION(Erreur, complete_obs(e));
    }

    // Each row gives the seven flags of criterion 25 before and after trans_crit: flag 1 moves to
    // 5, 3 to 1 and 4 to 6, while 2 and 7 stay where they are.
    void conversion_du_critere_25_data() {
        QTest::addColumn<QList<int>>("avant");
        QTest::addColumn<QList<int>>("apres");
        QTest::newRow("1 -> 5") << QList<int>{1, 0, 0, 0, 0, 0, 0} << QList<int>{0, 0, 0, 0, 1, 0, 0};
        QTest::newRow("3 -> 1") << QList<int>{0, 0, 1, 0, 0, 0, 0} << QList<int>{1, 0, 0, 0, 0, 0, 0};
        QTest::newRow("7 stays") << QList<int>{0, 0, 0, 0, 0, 0, 1} << QList<int>{0, 0, 0, 0, 0, 0, 1};
        QTest::newRow("2,4 -> 6,2") << QList<int>{0, 1, 0, 1, 0, 0, 0} << QList<int>{0, 1, 0, 0, 0, 1, 0};
    }
    void conversion_du_critere_25() {
        QFETCH(QList<int>, avant);
        QFETCH(QList<int>, apres);
        Etat e;
        prepare(e);
        e.nb_esp = 2;
        // The file is removed so that FichierRec holds exactly the two records written.
        QFile::remove(dir_.filePath("b.dat"));
        {
            // Records are numbered from 1 and are 1224 bytes long; leaving the block closes the
            // file before it is read raw.
            FichierRec f(e.rep_data + "b.dat", 1224);
            for (int i = 1; i <= 2; ++i) {
                t_fiche p;
                p.genre[1] = QStringLiteral("Genre%1").arg(i);
                for (int k = 1; k <= 7; ++k)
                    p.multi(25, k) = qint16(avant.at(k - 1));
                // Flag 8 of criterion 25 and flag 1 of criterion 24 are set to show that
                // trans_crit leaves them alone.
                p.multi(25, 8) = 1;
                p.multi(24, 1) = 1;
                f.ecrire(i, p.ecrire());
            }
        }
        const QByteArray brut = lire("b.dat");
        trans_crit(e);
        const QByteArray converti = lire("b.dat");
        for (int i = 0; i < 2; ++i) {
            const QByteArray r = converti.mid(i * 1224, 1224);
            for (int k = 1; k <= 7; ++k)
                // Flag k of criterion 25 lies at 820 + 2 * (4 + 10 * (k - 1)).
                QCOMPARE(int(r.at(828 + 20 * (k - 1))), apres.at(k - 1));
            // Flag 8 lies at 828 + 140 = 968 and stays 1.
            QCOMPARE(int(r.at(828 + 20 * 7)), 1);
            QCOMPARE(int(r.at(826)), 1); // multi(24, 1) untouched
            // The first 820 bytes of each record come through byte for byte.
            QCOMPARE(r.left(820), brut.mid(i * 1224, 820));
        }
        // rec_esp is left holding record 2, the last one converted.
        QCOMPARE(e.rec_esp.genre[1].trimmed(), QString("Genre2"));
    }
};

// QTEST_GUILESS_MAIN runs the slots without widgets.
QTEST_GUILESS_MAIN(TstDonnees)
#include "tst_donnees.moc"
