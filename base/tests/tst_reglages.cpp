// Settings files, drive completion and the user folders.
#include "../../platform/tests/ecriture_interdite.h"
#include "disques.h"
#include "erreur.h"
#include "etat.h"
#include "ihm.h"
#include "reglages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Keeps every message text, but only the code and title of the last one.
struct IhmNote : Ihm {
    QStringList messages;
    QString titre;
    int code = -1;
    void message(const QString& t, int c, const QString& ti) override {
        messages << t;
        code = c;
        titre = ti;
    }
};

// Unlike the photo tests' helper, this one makes no parent folders; they must exist.
void ecrire(const QString& chemin, const QByteArray& contenu) {
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenu);
}
} // namespace

// dir_ is shared by all tests, and init makes it the working folder, since the settings files are
// read from there.
class TstReglages : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString ancien_;
    // The host file under dir_, in the Windows form the code under test expects.
    QString win(const QString& nom) { return plateforme::Disques::courant().windows(dir_.filePath(nom)); }

  private slots:
    void init() {
        ancien_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
    }
    // Unmounts D and E even if a test failed midway, so no drive mapping leaks into the next test.
    void cleanup() {
        QDir::setCurrent(ancien_);
        plateforme::Disques::courant().demonter('D');
        plateforme::Disques::courant().demonter('E');
    }

    void tavelo_ini_et_lecteurs() {
        // The working folder is on drive D: here.
        plateforme::Disques::courant().monter('D', dir_.path());
        // Nine items, split by commas or line ends. Items without a drive get D:, the working
        // folder's drive, through complete_lecteurs. Items with C: or E: keep their drive, and the
        // quotes around annu are dropped.
        ecrire(dir_.filePath("tavelo.ini"),
               "\\annu\\data\\,C:\\annu\\ima\\,\\copie\\\r\n0\r\n100\r\n\\uti\\\r\nE:"
               "\\uti2\\\r\n\"annu\"\r\n.crt\r\n");
        Etat e;
        lit_tavelo_ini(e);
        complete_lecteurs(e);
        QCOMPARE(e.rep_data, QString("D:\\annu\\data\\"));
        QCOMPARE(e.rep_ima_cd, QString("C:\\annu\\ima\\"));
        QCOMPARE(e.rep_ima2, QString("D:\\copie\\"));
        QCOMPARE(int(e.photos_par_rep.entier()), 100);
        QCOMPARE(e.rep_uti, QString("D:\\uti\\"));
        QCOMPARE(e.rep_uti2, QString("E:\\uti2\\"));
        QCOMPARE(e.nom_base, QString("annu"));
        QCOMPARE(e.ext_sav, QString(".crt"));
    }

    void tavelo_ini_court() {
        // Only eight items: reading must stop with error 62 instead of filling the ninth.
        ecrire(dir_.filePath("tavelo.ini"), "a,b,c,0,100,u,v,base\r\n");
        Etat e;
        try {
            lit_tavelo_ini(e);
            QFAIL("eight items must not do");
        } catch (const Erreur& err) {
            QCOMPARE(err.numero(), 62);
        }
        QFile::remove(dir_.filePath("tavelo.ini"));
        try {
            lit_tavelo_ini(e);
            QFAIL("a missing settings file must fail");
        } catch (const Erreur& err) {
            QCOMPARE(err.numero(), 53);
        }
    }

    void verif_rep_cree_les_niveaux() {
        Etat e;
        IhmNote ihm;
        e.ihm = &ihm;
        const QString chemin = win("a/b");
        // Every missing level is made, and the same path with a trailing backslash is accepted
        // once it exists.
        QVERIFY(verif_rep(e, chemin));
        QVERIFY(QDir(dir_.filePath("a/b")).exists());
        QVERIFY(verif_rep(e, chemin + "\\"));
        QVERIFY(ihm.messages.isEmpty());
        // A network share path is accepted with no message, and the working folder is unchanged
        // afterwards.
        QVERIFY(verif_rep(e, QStringLiteral("\\\\serveur\\partage")));
        QCOMPARE(QDir::currentPath(), dir_.path());
        // Slashes separate levels too.
        QVERIFY(verif_rep(e, win("c") + "/d/e/"));
        QVERIFY(QDir(dir_.filePath("c/d/e")).exists());
        QVERIFY(verif_rep(e, win("c") + "/f"));
        QVERIFY(QDir(dir_.filePath("c/f")).exists());
        QVERIFY(ihm.messages.isEmpty());
    }

    void verif_rep_echoue() {
        Etat e;
        IhmNote ihm;
        e.ihm = &ihm;
        ecrire(dir_.filePath("fichier"), "x");
        // The first level is a plain file, so the level below it cannot be made.
        const QString chemin = win("fichier/b");
        QVERIFY(!verif_rep(e, chemin));
        QCOMPARE(ihm.messages.size(), 1);
        // The message shows the path with a backslash appended, then "N°" and two spaces before
        // the code.
        QCOMPARE(ihm.messages.at(0),
                 "Erreur lors de la tentative d'accès au répertoire " + chemin + "\\\n\rN°  76");
        QCOMPARE(ihm.code, 48);
        QCOMPARE(ihm.titre, QString("Lumbra Ovra"));
        // A folder without a drive names no drive.
        QVERIFY(!verif_rep(e, QStringLiteral("\\sel\\")));
        QVERIFY(ihm.messages.at(1).endsWith("N°  68"));
    }

    // A user folder plainly too long for the host, in all or at one of its
    // levels: 76 at once, before anything is made or looked up level by
    // level, so no trail of folders.
    void verif_rep_trop_long_data() {
        QTest::addColumn<QString>("premier");
        QTest::addColumn<QString>("suite");
        // 3000 levels of "a\" give a 6000-character path. The second row has one name of 300
        // characters. The third has 25 names of 200 characters, about 5000 in all.
        QTest::newRow("3000 niveaux") << "profond" << QString("a\\").repeated(3000);
        QTest::newRow("un nom trop long") << "nom_long"
                                          << "b\\" + QString(300, 'x') + "\\c\\";
        QTest::newRow("chemin trop long") << "chemin_long" << (QString(200, 'y') + "\\").repeated(25);
    }
    void verif_rep_trop_long() {
        QFETCH(QString, premier);
        QFETCH(QString, suite);
        Etat e;
        IhmNote ihm;
        e.ihm = &ihm;
        const QString chemin = win(premier) + "\\" + suite;
        const quint64 avant = plateforme::appels_fichiers();
        QVERIFY(!verif_rep(e, chemin));
        // The system's limits read, and nothing for the levels.
        const quint64 appels = plateforme::appels_fichiers() - avant;
        // plateforme::appels_fichiers counts host file calls; fewer than ten proves that no
        // level-by-level walk ran.
        QVERIFY2(appels < 10, qPrintable(QString::number(appels)));
        // Long paths are shown in their chemin_lisible form, not raw.
        QCOMPARE(ihm.messages, QStringList{"Erreur lors de la tentative d'accès au répertoire " +
                                           chemin_lisible(chemin) + "\n\rN°  76"});
        QCOMPARE(ihm.code, 48);
        // Nothing, not even the first level, was created.
        QVERIFY(!QFileInfo::exists(dir_.filePath(premier)));
    }

    // A deep folder that the host can hold is made level by level, each
    // level looked up once: a new level costs making it and entering it,
    // nothing more, so a thousand levels cost twice what five hundred do
    // beyond the levels above them.
    void verif_rep_profond() {
        Etat e;
        IhmNote ihm;
        e.ihm = &ihm;
        QList<quint64> appels;
        // Each run uses its own top folder and removes it afterwards, so the second run again
        // starts from nothing.
        for (const int n : {500, 1000}) {
            const QString nom = QStringLiteral("niveaux_%1").arg(n);
            const QString chemin = win(nom) + "\\" + QString("p\\").repeated(n);
            const quint64 avant = plateforme::appels_fichiers();
            QVERIFY(verif_rep(e, chemin));
            appels << plateforme::appels_fichiers() - avant;
            QVERIFY(ihm.messages.isEmpty());
            QVERIFY(QDir(dir_.filePath(nom + "/" + QString("p/").repeated(n))).exists());
            QVERIFY(QDir(dir_.filePath(nom)).removeRecursively());
        }
        // Going from 500 to 1000 levels adds 500 levels, so at most 1000 more calls: two per new
        // level.
        QVERIFY2(
            appels[1] - appels[0] <= 2 * 500,
            qPrintable(QStringLiteral("%1 calls for 500 levels, %2 for 1000").arg(appels[0]).arg(appels[1])));
    }

    // Levels already there are found whatever their case and only the
    // missing ones are made, as written; "." stays and ".." goes up.
    void verif_rep_casse_et_points() {
        Etat e;
        IhmNote ihm;
        e.ihm = &ihm;
        // The levels already exist with other capitals than the path uses.
        QVERIFY(QDir(dir_.path()).mkpath("ANNU/Uti"));
        // ANNU and Uti match "annu" and "uti"; Neuf is made. "." stays in Neuf, x is made, ".."
        // goes back to Neuf, then y is made there.
        QVERIFY(verif_rep(e, win("annu") + "\\uti\\Neuf\\.\\x\\..\\y\\"));
        QVERIFY(QDir(dir_.filePath("ANNU/Uti/Neuf/x")).exists());
        QVERIFY(QDir(dir_.filePath("ANNU/Uti/Neuf/y")).exists());
        QCOMPARE(QDir(dir_.filePath("ANNU")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"Uti"});
        // No lower-case duplicate of the existing level is created.
        QVERIFY(!QFileInfo::exists(dir_.filePath("annu")));
        QVERIFY(ihm.messages.isEmpty());
    }

    // The walk stops at the first level that cannot be made.
    void verif_rep_niveau_impossible() {
        Etat e;
        IhmNote ihm;
        e.ihm = &ihm;
        QVERIFY(QDir(dir_.path()).mkdir("ferme"));
        const QString chemin = win("ferme/a/b") + "\\";
        {
            // Scoped so write access comes back before the checks and cleanup; efficace confirms
            // the host really refused writes.
            EcritureInterdite interdite(dir_.filePath("ferme"));
            QVERIFY(interdite.efficace());
            QVERIFY(!verif_rep(e, chemin));
        }
        QCOMPARE(ihm.messages,
                 QStringList{"Erreur lors de la tentative d'accès au répertoire " + chemin + "\n\rN°  76"});
        // Neither a nor b was left behind.
        QVERIFY(QDir(dir_.filePath("ferme")).isEmpty());
    }

    void lumbra_ini() {
        plateforme::Disques::courant().monter('E', dir_.path());
        // The root of the current drive: the working folder is on E: here.
        ecrire(dir_.filePath("lumbra.ini"), "E:\\sel\\\r\nE:\\sel2\\\r\n");
        Etat e;
        IhmNote ihm;
        e.ihm = &ihm;
        e.rep_uti = QStringLiteral("E:\\ignore\\");
        QVERIFY(lit_rep_uti(e));
        QCOMPARE(e.rep_uti, QString("E:\\sel\\"));
        QCOMPARE(e.rep_uti2, QString("E:\\sel2\\"));
        QVERIFY(QDir(dir_.filePath("sel2")).exists());
        // Lines without a drive are refused with one message, and false is returned.
        ecrire(dir_.filePath("lumbra.ini"), "\\sel\\\r\n\\sel2\\\r\n");
        QVERIFY(!lit_rep_uti(e));
        QCOMPARE(ihm.messages.size(), 1);
        // One item only: 62, the file named with its drive.
        ecrire(dir_.filePath("lumbra.ini"), "E:\\sel\\\r\n");
        QString echec;
        try {
            lit_rep_uti(e);
        } catch (const Erreur& err) {
            echec = err.message();
        }
        QCOMPARE(echec, QString("Erreur d'exécution N° 62 :\nL'entrée dépasse la fin de fichier\nE:\\lumbra.ini"));
        QFile::remove(dir_.filePath("lumbra.ini"));
    }

    // A user folder of a megabyte (a lumbra.ini of one long line) is shown
    // cut in its middle, both ends kept, in lines that fit the box.
    void verif_rep_chemin_immense() {
        Etat e;
        IhmNote ihm;
        e.ihm = &ihm;
        // About a million characters with a line break inside; Q: is not mapped, so the code is
        // 68.
        const QString chemin = "Q:\\debut" + QString(1 << 20, 'x') + "\r\nfin\\";
        QVERIFY(!verif_rep(e, chemin));
        QCOMPARE(ihm.messages.size(), 1);
        const QString m = ihm.messages.at(0);
        // The shown message is cut below 1100 characters while keeping the start and end of the
        // path.
        QVERIFY2(m.size() < 1100, qPrintable(QString::number(m.size())));
        QVERIFY(m.startsWith("Erreur lors de la tentative d'accès au répertoire Q:\\debutxxx"));
        // The CR LF inside the path is shown as two spaces.
        QVERIFY(m.endsWith("xx  fin\\\n\rN°  68"));
        QCOMPARE(m, "Erreur lors de la tentative d'accès au répertoire " + chemin_lisible(chemin) +
                        "\n\rN°  68");
        // Line breaks added to fit the box are removed before looking for the ellipsis that marks
        // the cut.
        QVERIFY(QString(m).remove('\n').contains(QStringLiteral("xxx\u2026xxx")));
    }

    void cree_rep_uti_signale() {
        Etat e;
        IhmNote ihm;
        e.ihm = &ihm;
        e.rep_uti = win("uti") + "\\";
        cree_rep_uti(e);
        QVERIFY(QDir(dir_.filePath("uti")).exists());
        // A folder that already exists is no error.
        cree_rep_uti(e);
        QVERIFY(ihm.messages.isEmpty());
        // Two levels above uti are missing, and cree_rep_uti reports 76 with code 16 instead of
        // making them.
        e.rep_uti = win("x/y/z") + "\\";
        cree_rep_uti(e);
        QCOMPARE(ihm.messages, QStringList{"Une erreur N° 76 s'est produite"});
        QCOMPARE(ihm.code, 16);
        // A folder that cannot be made in a read-only one is no folder already there.
        QVERIFY(QDir(dir_.path()).mkdir("fige"));
        e.rep_uti = win("fige/uti") + "\\";
        {
            EcritureInterdite interdite(dir_.filePath("fige"));
            QVERIFY(interdite.efficace());
            cree_rep_uti(e);
        }
        // A refused creation in a read-only folder gives 75, and nothing is created.
        QCOMPARE(ihm.messages.value(1), QString("Une erreur N° 75 s'est produite"));
        QVERIFY(!QFileInfo::exists(dir_.filePath("fige/uti")));
    }

    void phcoll() {
        Etat e;
        e.titre = QStringLiteral("T");
        // With no phcoll.ini: no creation mode, the title is unchanged and the whole-base option
        // stays hidden.
        lit_phcoll(e);
        QVERIFY(!e.mode_creation);
        QCOMPARE(e.titre, QString("T"));
        QVERIFY(!e.base_entiere_visible);
        // A first line of seven numbers, then ten lines of number, quoted type name and one more
        // field.
        QByteArray contenu = "1,2,3,4,5,6,7\r\n";
        for (int i = 0; i < 10; ++i)
            contenu += QByteArray::number(i) + ",\"Type " + QByteArray::number(i) + "\",x\r\n";
        ecrire(dir_.filePath("phcoll.ini"), contenu);
        lit_phcoll(e);
        QVERIFY(e.mode_creation);
        QCOMPARE(e.titre, QString("T (fct. creat.)"));
        QCOMPARE(e.titre_photo[0], QString("Type 0"));
        QCOMPARE(e.titre_photo[9], QString("Type 9"));
        QVERIFY(e.base_entiere_visible && e.export_visible[5] && e.export_visible[7]);
        // Only one type line: reading throws an Erreur instead of leaving the other titles unset.
        ecrire(dir_.filePath("phcoll.ini"), "1,2,3,4,5,6,7\r\n0,a,b\r\n");
        QVERIFY_THROWS_EXCEPTION(Erreur, lit_phcoll(e));
        QFile::remove(dir_.filePath("phcoll.ini"));
    }

    void existe() {
        // A file that is absent reports false; an empty file reports true.
        QVERIFY(!existe_fich(win("rien.txt")));
        ecrire(dir_.filePath("la.txt"), "");
        QVERIFY(existe_fich(win("la.txt")));
    }

    void chemins_sans_casse() {
        QDir(dir_.path()).mkpath("ANNU/DATA");
        ecrire(dir_.filePath("ANNU/DATA/ANNU.DAT"), "x");
        const QString w = win("annu/data/annu.dat");
        // hote finds the existing capitalized names for a lower-case path.
        QCOMPARE(plateforme::Disques::courant().hote(w), dir_.filePath("ANNU/DATA/ANNU.DAT"));
        QVERIFY(existe_fich(w));
        // A drive that is not mapped gives an empty host path.
        QCOMPARE(plateforme::Disques::courant().hote(QStringLiteral("Q:\\x")), QString());
    }
};

QTEST_GUILESS_MAIN(TstReglages)
#include "tst_reglages.moc"
