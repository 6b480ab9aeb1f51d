// Drives, paths and folders; sorted lists; the printout journal.
#include "disques.h"
#include "ecriture_interdite.h"
#include "impression.h"
#include "liste_triee.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

using namespace plateforme;

// Tests how Windows drive paths map onto host folders and what the file helpers built on that
// mapping return. `Disques` values are built from the environment or by mounting a letter on a
// folder, and `Disques::courant()` is shared by every slot; `descente` mounts D on it and unmounts
// D at its end. Folder making, reading and the `Descente` walk report 0, 75 or 76, with an
// optional flag saying whether something was already there. `dir_` is one temporary folder shared
// by several slots. `ListeTriee` and `Impression` are checked on their own.
class TstDisques : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

  private slots:
    void lecteurs_de_l_environnement() {
        // Pairs of letter=folder separated by ';': the lowercase "d" must still give drive D, and
        // "mauvais" and "1=/x" sit among valid pairs, so building must get past them.
        qputenv("TAVELO_LECTEURS", QStringLiteral("d=%1;E=/nulle/part;mauvais;1=/x").arg(dir_.path()).toUtf8());
        qputenv("TAVELO_CDROM", "d");
        const Disques d = Disques::depuis_environnement();
        // The variables are cleared as soon as d is built, so no other slot sees them; the checks
        // below show d keeps what it read.
        qunsetenv("TAVELO_LECTEURS");
        qunsetenv("TAVELO_CDROM");
        QVERIFY(d.lecteur_existe('D'));
        QVERIFY(d.est_cdrom('D'));
        QVERIFY(!d.lecteur_existe('E')); // mapped to a folder that does not exist
        QVERIFY(!d.est_cdrom('C'));
        QVERIFY(!d.lecteur_existe('F'));
        // No such folder exists here, so the case and trailing separator of the Windows path pass
        // through unchanged.
        QCOMPARE(d.hote(QStringLiteral("D:\\annu\\ima\\")), dir_.path() + "/annu/ima/");
        QCOMPARE(d.windows(dir_.filePath("x/y.txt")), QString("D:\\x\\y.txt"));
        // C is not in the list, yet it maps to the host root.
        QCOMPARE(d.hote(QStringLiteral("C:\\usr")), QString("/usr"));
    }

    void chemins_sans_lecteur_et_casse() {
        Disques d;
        d.monter('G', dir_.path());
        QDir(dir_.path()).mkpath("Data/IMA");
        const QString ancien = QDir::currentPath();
        // The host current folder is process-wide and is put back below; a path without a drive is
        // resolved on the drive whose folder is current, G here.
        QDir::setCurrent(dir_.path());
        QCOMPARE(d.dossier_courant(), QString("G:\\"));
        // Existing levels are found whatever their case, so "data\ima" comes back as the real
        // "Data/IMA".
        QCOMPARE(d.hote(QStringLiteral("\\data\\ima\\0003_1.jpg")), dir_.path() + "/Data/IMA/0003_1.jpg");
        QCOMPARE(d.hote(QStringLiteral("g:/DATA/ima")), dir_.path() + "/Data/IMA");
        QDir::setCurrent(ancien);
    }

    // ".." never leaves the folder mapped as the drive, as on Windows.
    void points_dans_les_chemins_data() {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("attendu"); // relative to the drive's folder
        // Worked example for the second row: "a" goes down, the first ".." returns to the root,
        // the next two stay there, and "b" gives "b".
        QTest::newRow("racine puis ..") << "D:\\..\\evasion\\" << "evasion/";
        QTest::newRow("plus de .. que de niveaux") << "D:\\a\\..\\..\\..\\b" << "b";
        QTest::newRow(". et .. au milieu") << "D:\\a\\.\\b\\..\\c" << "a/c";
        QTest::newRow("seulement ..") << "D:\\..\\.." << "";
        // No drive letter: the current folder is the drive's folder (set below), so this resolves
        // on D.
        QTest::newRow("sans lecteur") << "\\..\\x" << "x";
    }
    void points_dans_les_chemins() {
        QFETCH(QString, chemin);
        QFETCH(QString, attendu);
        Disques d;
        const QString racine = dir_.filePath("lecteur_d");
        QDir().mkpath(racine);
        d.monter('D', racine);
        const QString ancien = QDir::currentPath();
        QDir::setCurrent(racine);
        const QString h = d.hote(chemin);
        QDir::setCurrent(ancien);
        // An empty expectation means the drive's folder itself.
        QCOMPARE(h, attendu.isEmpty() ? racine : racine + "/" + attendu);
    }

    void creation_de_dossiers() {
        const QString w = Disques::courant().windows(dir_.path());
        // 0 for made, 75 for already there, 76 when the parent or the drive is missing; Q is never
        // mounted.
        QCOMPARE(creer_dossier(w + "\\neuf\\"), 0);
        QVERIFY(dossier_existe(w + "\\neuf"));
        QCOMPARE(creer_dossier(w + "\\neuf"), 75);
        QCOMPARE(creer_dossier(w + "\\sans\\parent\\"), 76);
        QCOMPARE(creer_dossier(QStringLiteral("Q:\\x")), 76);
        QFile f(dir_.filePath("f.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("abc");
        f.close();
        QCOMPARE(longueur_fichier(w + "\\f.txt"), 3);
        // -1 stands for a missing file.
        QCOMPARE(longueur_fichier(w + "\\g.txt"), -1);
        // The host file is "f.txt"; lookup ignores case.
        QVERIFY(fichier_existe(w + "\\F.TXT"));
    }

    // What making one folder comes to, and whether something was there: a
    // folder that could not be made is never a folder already there.
    void creer_un_dossier_data() {
        QTest::addColumn<QString>("avant");  // "dossier", "fichier" or "lecture seule": what stands first
        QTest::addColumn<QString>("chemin"); // below the drive's folder
        QTest::addColumn<int>("numero");
        QTest::addColumn<bool>("deja_la");
        QTest::addColumn<bool>("dossier_apres");
        QTest::newRow("fait") << ""
                              << "neuf\\" << 0 << false << true;
        QTest::newRow("dossier deja la") << "dossier"
                                         << "x" << 75 << true << true;
        QTest::newRow("dossier deja la, autre casse") << "dossier"
                                                      << "X\\" << 75 << true << true;
        QTest::newRow("fichier de ce nom") << "fichier"
                                           << "x" << 75 << true << false;
        // x is present but read-only, so 75 comes back with deja_la false: 75 alone does not mean
        // a folder already stands there.
        QTest::newRow("parent en lecture seule") << "lecture seule"
                                                 << "x\\neuf" << 75 << false << false;
        QTest::newRow("parent absent") << ""
                                       << "sans\\neuf\\" << 76 << false << false;
        // A parent that is a file counts as a missing parent (76), not as a refusal.
        QTest::newRow("parent qui est un fichier") << "fichier"
                                                   << "x\\neuf" << 76 << false << false;
    }
    void creer_un_dossier() {
        QFETCH(QString, avant);
        QFETCH(QString, chemin);
        QFETCH(int, numero);
        QFETCH(bool, deja_la);
        QFETCH(bool, dossier_apres);
        QTemporaryDir d;
        if (avant == "fichier") {
            QFile f(d.filePath("x"));
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (!avant.isEmpty()) {
            // Both "dossier" and "lecture seule" start from a folder x.
            QVERIFY(QDir(d.path()).mkdir("x"));
        }
        // Kept alive across creer_dossier, and released by the reset below before the folder is
        // listed and removed.
        std::optional<EcritureInterdite> interdite;
        if (avant == "lecture seule") {
            interdite.emplace(d.filePath("x"));
            // The read-only row only tests anything if the protection really took hold.
            QVERIFY(interdite->efficace());
        }
        const QString w = Disques::courant().windows(d.path()) + '\\' + chemin;
        // Starting from the opposite of the expected flag proves creer_dossier wrote it.
        bool la = !deja_la;
        QCOMPARE(creer_dossier(w, &la), numero);
        QCOMPARE(la, deja_la);
        QCOMPARE(dossier_existe(w), dossier_apres);
        interdite.reset();
        // Nothing made beside what was asked.
        const QStringList attendu = avant.isEmpty() && numero == 0 ? QStringList{"neuf"}
                                    : avant.isEmpty()              ? QStringList()
                                                                   : QStringList{"x"};
        // Worked example: "neuf\" made at the top leaves only "neuf"; a missing parent leaves
        // nothing; otherwise only the x made first remains.
        QCOMPARE(QDir(d.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), attendu);
        // Whether x is a folder or a file, nothing was made inside it.
        QVERIFY(QDir(d.filePath("x")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        // The flag set to true must be cleared when the drive is unknown.
        la = true;
        QCOMPARE(creer_dossier(QStringLiteral("Q:\\x"), &la), 76);
        QVERIFY(!la);
    }

    // A walk down a drive: each level made and entered in turn, found
    // whatever its case, never above the drive's root.
    void descente() {
        QTemporaryDir d;
        QVERIFY(QDir(d.path()).mkpath("Annu/Data"));
        // Mounted on the shared `Disques`, which `Descente` reads; it is undone at the end.
        Disques::courant().monter('D', d.path());
        // A lowercase letter is taken as the drive.
        Descente a('d');
        QCOMPARE(a.hote(), d.path());
        bool la = false;
        // "annu" matches the existing "Annu", so it counts as already there.
        QCOMPARE(a.creer("annu", &la), 75);
        QVERIFY(la);
        QVERIFY(a.entrer("ANNU"));
        QCOMPARE(a.hote(), d.path() + "/Annu");
        // A failed entry leaves the walk where it was.
        QVERIFY(!a.entrer("absent"));
        QCOMPARE(a.hote(), d.path() + "/Annu");
        QCOMPARE(a.creer("Neuf", &la), 0);
        QVERIFY(!la);
        QVERIFY(a.entrer("NEUF"));
        QCOMPARE(a.hote(), d.path() + "/Annu/Neuf");
        // In a folder it has just made, what the walk made there is found too.
        QCOMPARE(a.creer("x"), 0);
        // "x" was just made by this walk, and "X" must find it rather than make a second folder.
        QCOMPARE(a.creer("X", &la), 75);
        QVERIFY(la);
        QVERIFY(a.entrer("X"));
        QCOMPARE(a.hote(), d.path() + "/Annu/Neuf/x");
        QVERIFY(a.entrer(".."));
        // Only one folder was made despite the two cases.
        QCOMPARE(QDir(d.filePath("Annu/Neuf")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"x"});
        QVERIFY(a.entrer("."));
        // ".." names the parent, which exists.
        QCOMPARE(a.creer("..", &la), 75);
        QVERIFY(la);
        // From Annu/Neuf, two steps reach the root and the other two stay there.
        for (int i = 0; i < 4; ++i)
            QVERIFY(a.entrer(".."));
        QCOMPARE(a.hote(), d.path());
        // A name holding a separator is no level: ".." could not be checked in it.
        QCOMPARE(a.creer("x/../.."), 76);
        QCOMPARE(a.creer(""), 76);
        QVERIFY(!a.entrer("Annu/Data"));
        QVERIFY(!a.entrer("..\\.."));
        // The refused calls moved nothing.
        QCOMPARE(a.hote(), d.path());
        QCOMPARE(QDir(d.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Annu"});
        Disques::courant().demonter('D');
        // On an unmounted drive nothing can be made or entered, and the host path is empty.
        Descente nulle('D');
        QCOMPARE(nulle.creer("x"), 76);
        QVERIFY(!nulle.entrer("."));
        QCOMPARE(nulle.hote(), QString());
    }

    // Paths the host cannot hold, by its limits: 4095 bytes to a path and
    // 255 to a name, a non-ASCII character counting its bytes.
    void chemins_trop_longs_data() {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<bool>("trop_long");
        const QString y200 = QString(200, 'y') + "\\";
        QTest::newRow("court") << "C:\\a\\b\\" << false;
        QTest::newRow("nom de 255") << "C:\\a\\" + QString(255, 'x') << false;
        QTest::newRow("nom de 256") << "C:\\a\\" + QString(256, 'x') + "\\b" << true;
        // Each é takes two bytes in UTF-8: 256 bytes, one over the name limit.
        QTest::newRow("nom de 128 e accent") << "C:\\" + QString(128, QChar(0xE9)) << true;
        // "/" and 20 names of 200 then one of 74: 4095 bytes.
        QTest::newRow("chemin de 4095") << "C:\\" + y200.repeated(20) + QString(74, 'z') << false;
        // C maps to "/", and "/" + 20 × 201 + 75 gives 4096.
        QTest::newRow("chemin de 4096") << "C:\\" + y200.repeated(20) + QString(75, 'z') << true;
        // 21 levels of 201 already exceed 4095, whatever the current drive's folder adds.
        QTest::newRow("sans lecteur") << "\\" + y200.repeated(21) << true;
        QTest::newRow("long puis ramene")
            << "C:\\" + y200.repeated(25) + QString("..\\").repeated(25) << true;
        // Each level is undone at once, so it never grows past about 400 bytes and ends at "/z".
        QTest::newRow("ramene a chaque niveau") << "C:\\" + (y200 + "..\\").repeated(30) + ".\\z" << false;
        // A drive that is not mounted is not reported as too long.
        QTest::newRow("lecteur absent") << "Q:\\" + y200.repeated(30) << false;
    }
    void chemins_trop_longs() {
        QFETCH(QString, chemin);
        QFETCH(bool, trop_long);
        QCOMPARE(chemin_trop_long(chemin), trop_long);
    }

    // Typed names, their extension appended: those taken name a file of the
    // folder, as the path mapping places them; the others are refused,
    // whatever the mapping would make of them.
    void noms_de_fichier_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("pris");
        QTest::addColumn<QString>("place"); // where the mapping puts it, from the folder
        QTest::newRow("simple") << "essai"
                                << ".crt" << true << "essai.crt";
        QTest::newRow("huit lettres") << "12345678"
                                      << ".txt" << true << "12345678.txt";
        QTest::newRow("blanc au milieu") << "a b"
                                         << ".crt" << true << "a b.crt";
        QTest::newRow("blanc devant") << " a"
                                      << ".xls" << true << " a.xls";
        QTest::newRow("accent") << "été"
                                << ".crt" << true << "été.crt";
        QTest::newRow("point devant") << ".a"
                                      << ".crt" << true << ".a.crt";
        QTest::newRow("sans extension") << "a"
                                        << "" << true << "a";
        QTest::newRow("vide") << ""
                              << ".crt" << false << ".crt";
        QTest::newRow("remonte, barre inverse") << "..\\zz"
                                                << ".crt" << false << "../zz.crt";
        QTest::newRow("remonte deux fois") << "../../q"
                                           << ".crt" << false << "../../q.crt";
        QTest::newRow("sous-dossier") << "a\\b"
                                      << ".crt" << false << "a/b.crt";
        QTest::newRow("deux points") << "x:y"
                                     << ".crt" << false << "x:y.crt";
        QTest::newRow("etoile") << "a*b"
                                << ".crt" << false << "a*b.crt";
        QTest::newRow("point d'interrogation") << "a?"
                                               << ".crt" << false << "a?.crt";
        QTest::newRow("guillemet") << "a\""
                                   << ".crt" << false << "a\".crt";
        QTest::newRow("chevrons") << "<a>"
                                  << ".crt" << false << "<a>.crt";
        QTest::newRow("barre verticale") << "a|b"
                                         << ".crt" << false << "a|b.crt";
        QTest::newRow("tabulation") << "a\tb"
                                    << ".crt" << false << "a\tb.crt";
        QTest::newRow("controle") << QString("a") + QChar(1) << ".crt" << false
                                  << QString("a") + QChar(1) + ".crt";
        QTest::newRow("point") << "."
                               << ".crt" << false << "..crt";
        QTest::newRow("deux points de suite") << ".."
                                              << ".crt" << false << "...crt";
        QTest::newRow("blancs") << "   "
                                << ".txt" << false << "   .txt";
        QTest::newRow("points et blancs") << ". ."
                                          << ".txt" << false << ". ..txt";
        // "." alone names the folder itself, which cleanPath turns into "".
        QTest::newRow("point sans extension") << "."
                                              << "" << false << "";
        QTest::newRow("deux points sans extension") << ".."
                                                    << "" << false << "..";
        // The extension can also climb: "a\..\b" lands on b, so the name is refused.
        QTest::newRow("extension qui remonte") << "a"
                                               << "\\..\\b" << false << "b";
    }
    void noms_de_fichier() {
        QFETCH(QString, nom);
        QFETCH(QString, extension);
        QFETCH(bool, pris);
        QFETCH(QString, place);
        QCOMPARE(nom_de_fichier(nom, extension), pris);
        QTemporaryDir d;
        QVERIFY(QDir(d.path()).mkpath("p/uti"));
        const QString uti = d.filePath("p/uti");
        // The same name is sent through the mapping to show where it would land.
        const QString h = Disques::courant().hote(Disques::courant().windows(uti) + '\\' + nom + extension);
        QCOMPARE(h, QDir::cleanPath(uti + '/' + place));
        // Accepted names must land directly in the folder, never above or below it.
        if (pris) QCOMPARE(QFileInfo(h).absolutePath(), uti);
    }

    // The files of a folder that a pattern matches, as a file list box shows them.
    void fichiers_d_un_dossier() {
        QTemporaryDir d;
        // "crt" has no extension, "zz.crt.bak" only holds ".crt" inside it, and the folder
        // dossier.crt below must not count as a file.
        for (const char* nom : {"b.crt", "A.CRT", "c.txt", "crt", "zz.crt.bak", "Deux.Crt"}) {
            QFile f(d.filePath(QLatin1String(nom)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(d.path()).mkdir("dossier.crt"));
        const QString w = Disques::courant().windows(d.path()) + '\\';
        // Matching ignores case and sorting ignores case: A, b, Deux.
        QCOMPARE(lister_fichiers(w, "*.crt"), (QStringList{"A.CRT", "b.crt", "Deux.Crt"}));
        QCOMPARE(lister_fichiers(w + "absent\\", "*.crt"), QStringList());
        // A missing folder or drive gives an empty list, not an error.
        QCOMPARE(lister_fichiers(QStringLiteral("Q:\\"), "*.crt"), QStringList());
    }

    // Why a file cannot be read, by the numbers of the file conventions.
    void echecs_de_lecture() {
        const QString w = Disques::courant().windows(dir_.path());
        QDir(dir_.path()).mkpath("lecture/dossier");
        QFile f(dir_.filePath("lecture/f.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // Worked mapping: 0 readable, 53 missing, 75 a folder, 76 when the parent is missing, is a
        // file, or the drive is unknown.
        QCOMPARE(echec_lecture(w + "\\lecture\\f.txt"), 0);
        QCOMPARE(echec_lecture(w + "\\lecture\\absent.txt"), 53);
        QCOMPARE(echec_lecture(w + "\\lecture\\dossier"), 75);
        QCOMPARE(echec_lecture(w + "\\lecture\\sans\\x.txt"), 76);
        // f.txt is a file, so it cannot be the parent of x.txt.
        QCOMPARE(echec_lecture(w + "\\lecture\\f.txt\\x.txt"), 76);
        QCOMPARE(echec_lecture(QStringLiteral("Q:\\x.txt")), 76);
    }

    void liste_triee() {
        ListeTriee l;
        // ajouter returns the index where the item landed, comparing without case or accents.
        QCOMPARE(l.ajouter("Zinnia", 1), 0);
        QCOMPARE(l.ajouter("begonia", 2), 0);
        QCOMPARE(l.ajouter("Érable", 3), 1); // É sorts with E
        QCOMPARE(l.ajouter("Begonia", 4), 0); // before an equal text
        // The index of the item added last, Begonia at 0.
        QCOMPARE(l.nouvel_index(), 0);
        QStringList t;
        for (const auto& it : l.items())
            t << it.texte;
        QCOMPARE(t, (QStringList{"Begonia", "begonia", "Érable", "Zinnia"}));
        l.fixer_index(2);
        // Abelia goes in at 0 and pushes the selected Érable from 2 to 3.
        l.ajouter("Abelia", 5);
        QCOMPARE(l.index(), 3); // the selection follows its item
        l.retirer(0);
        QCOMPARE(l.index(), 2);
        // Removing the selected item clears the selection.
        l.retirer(2);
        QCOMPARE(l.index(), -1);
        // An index out of range also clears it.
        l.fixer_index(99);
        QCOMPARE(l.index(), -1);
        // œ compares as "oe", and "oeillet" is longer than "Oeil".
        QVERIFY(comparer_alpha("œillet", "Oeil") > 0);
        QCOMPARE(comparer_alpha("ÉTÉ", "ete"), 0);
        // With false, items keep the order they were added in.
        ListeTriee dans_l_ordre(false);
        dans_l_ordre.ajouter("b");
        dans_l_ordre.ajouter("a");
        QCOMPARE(dans_l_ordre.texte(1), QString("a"));
    }

    void journal_d_impression() {
        Impression i;
        i.ligne();
        i.police("arial", 12, true, false);
        i.ligne("Titre", 10);
        i.italique(true);
        i.taille(10);
        i.page();
        i.fin();
        // Each change of italics or size writes the whole font line again; a line with no
        // arguments logs as "1|".
        QCOMPARE(i.journal(), (QStringList{"1|", "police arial 12 gras", "10|Titre", "police arial 12 gras italique",
                                           "police arial 10 gras italique", "page", "fin"}));
    }
};

// No GUI is needed here, unlike the picture tests.
QTEST_GUILESS_MAIN(TstDisques)
#include "tst_disques.moc"
