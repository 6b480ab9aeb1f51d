// The export of the selection: the file's bytes (columns, separators,
// Windows-1252, CR LF, the photo-type header), the species-list order of
// each nomenclature, the buffers it leaves, doubtful data and the files it
// cannot write.
#include "export_selection.h"
#include "jeu_fiche.h"

#include <QDir>
#include <QtEndian>

#include <csignal>
#include <sys/resource.h>

using jeu::Jeu;
using jeu::Plante;

namespace {

// A species-list record of 144 bytes: name, plant number, genus position.
QByteArray liste(const QByteArray& nom, qint16 num, qint16 genre) {
    // The record starts zeroed. The name fills bytes 0 to 139, the plant number sits at byte 140
    // and the genus position at 142, so 140 + 2 + 2 gives the 144 bytes.
    QByteArray r(144, '\0');
    jeu::texte(r, 0, 140, nom);
    jeu::entier(r, 140, num);
    jeu::entier(r, 142, genre);
    return r;
}

// A photo-type record of 20 bytes: ten 16-bit codes.
QByteArray types(const QList<qint16>& t) {
    // Codes past the tenth are dropped and missing ones stay zero, so types({}) is a record of ten
    // zero codes.
    QByteArray r(20, '\0');
    for (int i = 0; i < 10 && i < t.size(); ++i)
        jeu::entier(r, 2 * i, t[i]);
    return r;
}

// Truncate makes each call replace the whole file. A failed check only returns from this helper,
// and the calling test goes on with the failure recorded.
void ecrire(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(octets), octets.size());
}

// A file that cannot be opened reads as "<absent>", which no expected export equals. A missing
// file therefore fails a comparison instead of passing for an empty one.
QByteArray lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// Five plants, two families, the third plant naming its family in its own
// field; it comes after a plant of family 2 in the species lists.
//   plant  family     nomenclature 1                         photo number
//   1      1          Tagetes patula Bonanza                 11
//   2      2          Begonia semperflorens (no cultivar)    12
//   3      "Labiées"  Salvia splendens Carabinière           13
//   4      1          Zinnia "  elegans  "                   40 (past the .tph file)
//   5      7          Cosmos bipinnatus (family past the file) 14
struct Banc : Jeu {
    // The export options each test sets before calling exporte_selection.
    OptionsExport o;
    // The user folder as a local path ending in '/', where the export file lands.
    QString uti;

    Banc() {
        // The names carry Windows-1252 bytes, so the expected files can only match if the export
        // writes them back byte for byte.
        plante(1, Plante()
                      .famille("1")
                      .genre(1, "Tagetes")
                      .espece(1, "patula")
                      .variete(1, "Bonanza")
                      .genre(2, "Tagetes")
                      .espece(2, "patula nana")
                      .nom_fr("\x8c"
                              "illet d'Inde")
                      .nb_photo(3)
                      .num_fiche(11));
        // Plant 2 has no cultivar in nomenclature 1, but has one in nomenclature 2. The "cultivar
        // vide" and "nomenclature 2" rows show both cases.
        plante(2, Plante()
                      .famille("2")
                      .genre(1, "Begonia")
                      .espece(1, "semperflorens")
                      .genre(2, "Begonia")
                      .espece(2, "cucullata")
                      .variete(2, "Ambassador")
                      .nom_fr("B\xe9gonia des jardins")
                      .num_fiche(12));
        plante(3, Plante()
                      .famille("Labi\xe9"
                               "es")
                      .genre(1, "Salvia")
                      .espece(1, "splendens")
                      .variete(1, "Carabini\xe8re")
                      .genre(2, "Sauge")
                      .espece(2, "splendens")
                      .nom_fr("Sauge \xe9"
                              "clatante")
                      .nb_photo(2)
                      .num_fiche(13));
        // The blanks around the species must come out trimmed ("blancs retires"). Photo number 40
        // lies past the 14 photo-type records, so its ten types come out as zeros.
        plante(
            4,
            Plante().famille("1").genre(1, "Zinnia").espece(1, "  elegans  ").nom_fr("Zinnia").num_fiche(40));
        // Only families 1 and 2 are written, so family 7 is exported as its own number, "7".
        plante(5, Plante().famille("7").genre(1, "Cosmos").espece(1, "bipinnatus").num_fiche(14));
        // The rows expect the first name of a family. Family 2 has an empty second name.
        fam(1, jeu::famille("Ast\xe9rac\xe9"
                            "es",
                            "Compos\xe9"
                            "es"));
        fam(2, jeu::famille("B\xe9goniac\xe9"
                            "es",
                            ""));
        // The plant numbers in each list give the output order: annu.en1 yields plants 2, 5, 3, 1,
        // 4 (Begonia, Cosmos, Salvia, Tagetes, Zinnia).
        const QString d = dir.path() + QStringLiteral("/data/");
        // Genus order of each nomenclature.
        ecrire(d + "annu.en1", liste("Begonia semperflorens", 2, 0) + liste("Cosmos bipinnatus", 5, 1) +
                                   liste("Salvia splendens Carabini\xe8re", 3, 2) +
                                   liste("Tagetes patula Bonanza", 1, 3) + liste("Zinnia elegans", 4, 4));
        // Order 3, 2, 1, 5, 4, so the "nomenclature 2" row puts Sauge before Begonia.
        ecrire(d + "annu.en2", liste("Sauge splendens", 3, 0) + liste("Begonia cucullata", 2, 1) +
                                   liste("Tagetes patula nana", 1, 2) + liste("Cosmos", 5, 3) +
                                   liste("Zinnia", 4, 4));
        // Order 1, 3, 4, 2, 5. The "nomenclature 4" row follows it but prints the names of
        // nomenclature 1.
        ecrire(d + "annu.en4", liste("\x8cillet d'Inde", 1, 0) +
                                   liste("Sauge \xe9"
                                         "clatante",
                                         3, 1) +
                                   liste("Zinnia", 4, 2) + liste("B\xe9gonia", 2, 3) + liste("Cosmos", 5, 4));
        // Record k holds the types of photo number k. Numbers 11, 13 and 14 belong to plants 1, 3
        // and 5, and every other record is ten zeros.
        QByteArray tph;
        for (int k = 1; k <= 14; ++k)
            tph += types(k == 11   ? QList<qint16>{1, 2, 0, 0, 0, 0, 0, 0, 0, 0}
                         : k == 13 ? QList<qint16>{3, 3, 3, 0, 0, 0, 0, 0, 0, 1}
                         : k == 14 ? QList<qint16>{0, 0, 0, 0, 0, 0, 0, 0, 0, -1}
                                   : QList<qint16>{});
        ecrire(d + "annu.tph", tph);
        QDir(dir.path()).mkdir(QStringLiteral("uti"));
        uti = dir.path() + QStringLiteral("/uti/");
        // The state keeps folders in their Windows form ending with a backslash, so the local path
        // is converted and the separator added.
        etat.rep_uti = plateforme::Disques::courant().windows(uti) + '\\';
        // One entry per plant plus index 0, so plant n is entry n.
        etat.sel.assign(size_t(etat.nb_esp) + 1, {0, 0, 0});
        // The second title keeps its blanks on both sides, as TITRES shows. These literals are
        // UTF-8, while the expected file has them in Windows-1252.
        etat.titre_photo = {"Port",  " Fleur ", "Feuille", "Massif", "Détail",
                            "Fruit", "Hiver",   "Jeune",   "Semis",  "Complète"};
    }
    // Only column 0 is set: -1 for each listed plant, 0 for the others. Numbers past the table are
    // ignored.
    void marquer(const QList<int>& plantes) {
        for (size_t i = 1; i < etat.sel.size(); ++i)
            etat.sel[i][0] = plantes.contains(int(i)) ? -1 : 0;
    }
    // With the default options this is Export.txt, as dossier_absent's message shows.
    QByteArray fichier() const { return lire(uti + o.exp_name + o.ext); }
};

// The header line that photo types add, with tab separators.
const QByteArray TITRES =
    "Port\t Fleur \tFeuille\tMassif\tD\xe9tail\tFruit\tHiver\tJeune\tSemis\tCompl\xe8te\r\n";

} // namespace

class TstExportSelection : public QObject {
    Q_OBJECT

  private slots:
    void fichier_data();
    void fichier();
    void tampons();
    void donnees_douteuses();
    void dossier_de_serie();
    void noms_refuses_data();
    void noms_refuses();
    void noms_acceptes_data();
    void noms_acceptes();
    void dossier_absent();
    void ecriture_interrompue();
};

// op1 holds eight flags, judged by the rows: family, genus, species, cultivar, French name, photo
// count, photo types, and skipping complete sheets.
void TstExportSelection::fichier_data() {
    QTest::addColumn<QList<int>>("op1");
    QTest::addColumn<int>("separateur"); // 0 "Espace", 1 "Tab", 2 "Virgule"
    QTest::addColumn<int>("nomencl");
    QTest::addColumn<QList<int>>("marques");
    QTest::addColumn<QByteArray>("attendu");

    const QList<int> genre_espece{0, 1, 1, 0, 0, 0, 0, 0};
    // Plants 1 and 3 come out in species-list order, Salvia before Tagetes, not in plant-number
    // order.
    QTest::newRow("genre et espece, virgule, ordre des especes")
        << genre_espece << 2 << 1 << QList<int>{1, 3} << QByteArray("Salvia,splendens\r\nTagetes,patula\r\n");
    QTest::newRow("cultivar vide, tab") << QList<int>{0, 1, 0, 1, 1, 0, 0, 0} << 1 << 1 << QList<int>{2}
                                        << QByteArray("Begonia\t\tB\xe9gonia des jardins\r\n");
    // Plant 1's family field "1" is replaced by the first name of family 1.
    QTest::newRow("toutes les colonnes de noms")
        << QList<int>{1, 1, 1, 1, 1, 0, 0, 0} << 1 << 1 << QList<int>{1}
        << QByteArray("Ast\xe9rac\xe9"
                      "es\tTagetes\tpatula\tBonanza\t\x8cillet d'Inde\r\n");
    // Plant 3 follows a plant of family 2 and names its family itself; plant
    // 5's family number lies past the family file.
    QTest::newRow("familles, espace")
        << QList<int>{1, 1, 0, 0, 0, 0, 0, 0} << 0 << 1 << QList<int>{1, 2, 3, 4, 5}
        << QByteArray("B\xe9goniac\xe9"
                      "es Begonia\r\n7 Cosmos\r\nLabi\xe9"
                      "es Salvia\r\n"
                      "Ast\xe9rac\xe9"
                      "es Tagetes\r\nAst\xe9rac\xe9"
                      "es Zinnia\r\n");
    QTest::newRow("blancs retires") << QList<int>{0, 0, 1, 0, 0, 0, 0, 0} << 2 << 1 << QList<int>{4}
                                    << QByteArray("elegans\r\n");
    // An empty cultivar still leaves its separator, hence the trailing commas.
    QTest::newRow("nomenclature 2")
        << QList<int>{0, 1, 1, 1, 0, 0, 0, 0} << 2 << 2 << QList<int>{1, 2, 3}
        << QByteArray("Sauge,splendens,\r\nBegonia,cucullata,Ambassador\r\nTagetes,patula nana,\r\n");
    QTest::newRow("nomenclature 4, noms de la 1")
        << QList<int>{0, 1, 1, 0, 0, 0, 0, 0} << 0 << 4 << QList<int>{1, 2, 3}
        << QByteArray("Tagetes patula\r\nSalvia splendens\r\nBegonia semperflorens\r\n");
    // Plant 2 sets no photo count and exports 0.
    QTest::newRow("nombre de photos") << QList<int>{0, 1, 0, 0, 0, 1, 0, 0} << 2 << 1 << QList<int>{1, 2}
                                      << QByteArray("Begonia,0\r\nTagetes,3\r\n");
    // Zinnia's photo number lies past the .tph file and gives ten zeros; Cosmos keeps its -1.
    QTest::newRow("types de photo")
        << QList<int>{0, 1, 0, 0, 0, 0, 1, 0} << 1 << 1 << QList<int>{1, 3, 4, 5}
        << TITRES + "Cosmos\t0\t0\t0\t0\t0\t0\t0\t0\t0\t-1\r\nSalvia\t3\t3\t3\t0\t0\t0\t0\t0\t0\t1\r\n"
                    "Tagetes\t1\t2\t0\t0\t0\t0\t0\t0\t0\t0\r\nZinnia\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n";
    // Salvia, whose tenth code is 1, is dropped. Cosmos, with -1 there, stays.
    QTest::newRow("sauf fiches completes")
        << QList<int>{0, 1, 0, 0, 0, 0, 1, 1} << 1 << 1 << QList<int>{1, 3, 5}
        << TITRES + "Cosmos\t0\t0\t0\t0\t0\t0\t0\t0\t0\t-1\r\nTagetes\t1\t2\t0\t0\t0\t0\t0\t0\t0\t0\r\n";
    // The skip works even without the types column: Salvia is still left out.
    QTest::newRow("sauf fiches completes sans les types")
        << QList<int>{0, 1, 0, 0, 0, 0, 0, 1} << 2 << 1 << QList<int>{1, 3}
        << QByteArray("Salvia\r\nTagetes\r\n");
    // With nothing marked, the file still holds the header line.
    QTest::newRow("types, rien de marque")
        << QList<int>{0, 1, 0, 0, 0, 0, 1, 0} << 1 << 1 << QList<int>{} << TITRES;
    QTest::newRow("titres, virgule")
        << QList<int>{0, 0, 0, 0, 0, 0, 1, 0} << 2 << 1 << QList<int>{}
        << QByteArray("Port, Fleur ,Feuille,Massif,D\xe9tail,Fruit,Hiver,Jeune,Semis,Compl\xe8te\r\n");
}

// The separator index becomes three booleans with exactly one true.
void TstExportSelection::fichier() {
    QFETCH(QList<int>, op1);
    QFETCH(int, separateur);
    QFETCH(int, nomencl);
    QFETCH(QList<int>, marques);
    QFETCH(QByteArray, attendu);
    Banc b;
    for (int i = 0; i < 8; ++i)
        b.o.op1[size_t(i)] = qint16(op1[i]);
    b.o.op2 = {separateur == 0, separateur == 1, separateur == 2};
    b.etat.nomencl = qint16(nomencl);
    b.marquer(marques);
    // "Inverser" turns the selection page, never the export.
    b.etat.op1[3] = 1;
    QVERIFY(exporte_selection(b.etat, b.o));
    QCOMPARE(b.fichier(), attendu);
    // A successful export shows no message.
    QVERIFY(b.ihm.messages.isEmpty());
}

void TstExportSelection::tampons() {
    Banc b;
    b.marquer({1, 3});
    // A mark other than -1 is no selection for the export.
    b.etat.sel[4][0] = 1;
    b.o.op1 = {1, 1, 1, 0, 0, 0, 1, 0};
    b.o.ext = QStringLiteral(".xls");
    // Plant 2's sheet is loaded first, so its buffers can be compared after the export.
    b.charge(2);
    const QByteArray esp = b.etat.rec_esp.ecrire();
    const QString famille = b.etat.rec_famille.nom;
    QVERIFY(exporte_selection(b.etat, b.o));
    // The file name is the default name followed by the chosen extension.
    QVERIFY(QFile::exists(b.uti + "Export.xls"));
    QVERIFY(!b.fichier().contains("Zinnia"));
    // The sheet's plant and family stay; the list and photo-type buffers
    // hold the last records read: list record 5 (plant 4) and the types of
    // plant 1, the last plant written.
    QCOMPARE(b.etat.rec_esp.ecrire(), esp);
    QCOMPARE(b.etat.rec_famille.nom, famille);
    QCOMPARE(b.etat.rec_liste.num, qint16(4));
    QCOMPARE(b.etat.rec_liste.nom.trimmed(), QStringLiteral("Zinnia elegans"));
    QCOMPARE(b.etat.rec_tph.tph[0], qint16(1));
    QCOMPARE(b.etat.rec_tph.tph[1], qint16(2));
    // The export leaves the current plant where it was.
    QCOMPARE(b.etat.esp_cour, 2);
}

void TstExportSelection::donnees_douteuses() {
    Banc b;
    const QString d = b.dir.path() + QStringLiteral("/data/");
    // Plant numbers outside the base, a species list shorter than the plant
    // count, a photo number below 1 and a selection table shorter than the
    // plant count: nothing is read out of bounds.
    ecrire(d + "annu.en1", liste("Hors base", 0, 0) + liste("Hors base", 99, 0) + liste("Hors base", -3, 0) +
                               liste("Tagetes patula", 1, 3));
    // The family "-2" goes out unchanged, and photo number -5 gives zero types.
    b.plante(1, Plante().famille("-2").genre(1, "Tagetes").num_fiche(-5));
    // Plants 3 to 5 have no entry. Plant 2 is marked, but no list record names it, so one row is
    // written.
    b.etat.sel.assign(3, {0, 0, 0});
    b.etat.sel[1][0] = b.etat.sel[2][0] = -1;
    b.o.op1 = {1, 1, 0, 0, 0, 0, 1, 0};
    b.o.op2 = {false, false, true};
    QVERIFY(exporte_selection(b.etat, b.o));
    QCOMPARE(b.fichier(),
             QByteArray("Port, Fleur ,Feuille,Massif,D\xe9tail,Fruit,Hiver,Jeune,Semis,Compl\xe8te\r\n"
                        "-2,Tagetes,0,0,0,0,0,0,0,0,0,0\r\n"));
    // The plant count above the plant file's size.
    b.etat.nb_esp = 9;
    // All nine plants are marked, but list record 9 names a plant past the five in the file, so
    // only Tagetes is written.
    b.etat.sel.assign(10, {-1, 0, 0});
    ecrire(d + "annu.en1", liste("Hors fichier", 9, 0) + liste("Tagetes patula", 1, 3));
    b.o.op1 = {0, 1, 0, 0, 0, 0, 0, 0};
    QVERIFY(exporte_selection(b.etat, b.o));
    QCOMPARE(b.fichier(), QByteArray("Tagetes\r\n"));
}

void TstExportSelection::dossier_de_serie() {
    Banc b;
    // While a series is loaded the user folder is its sub-folder.
    QDir(b.uti).mkdir(QStringLiteral("2"));
    b.etat.rep_uti += QStringLiteral("2\\");
    b.marquer({2});
    b.o.exp_name = QStringLiteral("liste");
    b.o.ext = QStringLiteral(".doc");
    QVERIFY(exporte_selection(b.etat, b.o));
    // With the default options the line holds genus, species and an empty cultivar, separated by
    // tabs.
    QCOMPARE(lire(b.uti + "2/liste.doc"), QByteArray("Begonia\tsemperflorens\t\r\n"));
    QVERIFY(!QFile::exists(b.uti + "liste.doc"));
    // The returned name is the Windows-form folder, with the sub-folder, plus name and extension.
    QCOMPARE(fich_export(b.etat, b.o), b.etat.rep_uti + "liste.doc");
}

void TstExportSelection::noms_refuses_data() {
    QTest::addColumn<QString>("nom");
    QTest::newRow("vide") << QString();
    QTest::newRow("barre") << QStringLiteral("../a");
    QTest::newRow("barre inverse") << QStringLiteral("..\\a");
    QTest::newRow("deux points") << QStringLiteral("a:b");
    QTest::newRow("etoile") << QStringLiteral("a*");
    QTest::newRow("guillemet") << QStringLiteral("\"a");
    QTest::newRow("controle") << QStringLiteral("a\tb");
    // With the extension appended these would name files the folder list
    // hides, or no file at all where the extension is empty.
    QTest::newRow("point") << QStringLiteral(".");
    QTest::newRow("deux points de suite") << QStringLiteral("..");
    QTest::newRow("trois points") << QStringLiteral("...");
    QTest::newRow("blancs") << QStringLiteral("   ");
    QTest::newRow("points et blancs") << QStringLiteral(". .");
}

void TstExportSelection::noms_refuses() {
    QFETCH(QString, nom);
    Banc b;
    b.marquer({1});
    b.o.exp_name = nom;
    // A refused name fails the export before anything is written.
    QVERIFY(!exporte_selection(b.etat, b.o));
    QCOMPARE(b.ihm.messages.size(), 1);
    QVERIFY(
        b.ihm.messages[0].startsWith(QStringLiteral("Le nom de fichier « ") + nom + QStringLiteral(" »")));
    QVERIFY(b.ihm.messages[0].endsWith(QStringLiteral("|16|Erreur")));
    // A name that climbs out of the user folder would land beside it. The three listings
    // (temporary root, user folder with hidden files, data folder) show no file appeared anywhere.
    QCOMPARE(QDir(b.dir.path()).entryList(QDir::Files), QStringList());
    QCOMPARE(QDir(b.uti).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(QDir(b.dir.path() + QStringLiteral("/data")).entryList({"a.txt", "*.txt"}, QDir::Files),
             QStringList());
}

void TstExportSelection::noms_acceptes_data() {
    QTest::addColumn<QString>("nom");
    QTest::newRow("blanc au milieu") << QStringLiteral("a b");
    QTest::newRow("blanc devant") << QStringLiteral(" a");
    QTest::newRow("accents") << QStringLiteral("été");
    QTest::newRow("points dans le nom") << QStringLiteral("a.b.");
}

// Names that hold no forbidden character are written as typed.
void TstExportSelection::noms_acceptes() {
    QFETCH(QString, nom);
    Banc b;
    b.marquer({1});
    b.o.exp_name = nom;
    QVERIFY(exporte_selection(b.etat, b.o));
    QVERIFY(b.ihm.messages.isEmpty());
    // Exactly one file is written, the name as typed plus ".txt", so "a.b." becomes "a.b..txt".
    QCOMPARE(QDir(b.uti).entryList(QDir::Files | QDir::Hidden), QStringList{nom + ".txt"});
    QCOMPARE(b.fichier(), QByteArray("Tagetes\tpatula\tBonanza\r\n"));
}

void TstExportSelection::dossier_absent() {
    Banc b;
    b.marquer({1});
    // The missing folder gives error 76 and is not created.
    b.etat.rep_uti = plateforme::Disques::courant().windows(b.dir.path()) + QStringLiteral("\\absent\\");
    QVERIFY(!exporte_selection(b.etat, b.o));
    QCOMPARE(b.ihm.messages,
             QStringList{
                 QStringLiteral("Le fichier ") + b.etat.rep_uti +
                 QStringLiteral(
                     "Export.txt n'a pas pu être écrit.\r\nChemin d'accès introuvable (N° 76)|16|Erreur")});
    QVERIFY(!QDir(b.dir.path() + QStringLiteral("/absent")).exists());
    // A folder where the file should be.
    b.ihm.messages.clear();
    b.etat.rep_uti = plateforme::Disques::courant().windows(b.uti) + '\\';
    // A folder in place of the file gives error 75 and is left a folder.
    QVERIFY(QDir(b.uti).mkdir(QStringLiteral("Export.txt")));
    QVERIFY(!exporte_selection(b.etat, b.o));
    QCOMPARE(b.ihm.messages.size(), 1);
    QVERIFY(b.ihm.messages[0].contains(QStringLiteral("(N° 75)")));
    QVERIFY(QFileInfo(b.uti + "Export.txt").isDir());
}

void TstExportSelection::ecriture_interrompue() {
    Banc b;
    b.marquer({1, 2, 3, 4, 5});
    b.o.op1 = {1, 1, 1, 1, 1, 1, 1, 0};
    // An earlier export stands in the folder, to show what a failed write does to it.
    ecrire(b.uti + "Export.txt", "ancien export\r\n");
    // Files may not grow past 100 bytes: the export (some 300) fails while
    // it is written.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit avant{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &avant), 0);
    rlimit petit = avant;
    petit.rlim_cur = 100;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &petit), 0);
    const bool ecrit = exporte_selection(b.etat, b.o);
    // The limit and the signal are restored before any check, so a failing check cannot leave them
    // set for later tests.
    setrlimit(RLIMIT_FSIZE, &avant);
    std::signal(SIGXFSZ, SIG_DFL);
    QVERIFY(!ecrit);
    QCOMPARE(b.ihm.messages.size(), 1);
    QVERIFY(b.ihm.messages[0].contains(
        QStringLiteral("n'a pas pu être écrit.\r\nErreur d'accès au chemin ou au fichier (N° 75)")));
    // The old file keeps its bytes, and no second file, hidden or not, remains beside it.
    QCOMPARE(lire(b.uti + "Export.txt"), QByteArray("ancien export\r\n"));
    QCOMPARE(QDir(b.uti).entryList(QDir::Files | QDir::Hidden), QStringList{"Export.txt"});
    // Without the limit the same export replaces the old file.
    QVERIFY(exporte_selection(b.etat, b.o));
    // More than 100 bytes shows the limit alone caused the earlier failure.
    QVERIFY(lire(b.uti + "Export.txt").size() > 100);
}

// The tests need no windows, so a GUI-less application runs them.
QTEST_GUILESS_MAIN(TstExportSelection)
#include "tst_export_selection.moc"
