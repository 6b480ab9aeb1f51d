// The selection model: the selection page, adding a plant, the kept selection.
#include "../../base/tests/jeu_listes.h"
#include "../../platform/tests/ecriture_interdite.h"

#include "boutons.h"
#include "erreur.h"
#include "listes.h"
#include "selection.h"

#include <QtTest>

using jeu::Banc;
using jeu::numeros;
using jeu::textes;

// Each slot builds its own Banc, a fresh state of eight plants, so no slot sees marks or files
// that another one left. Most call demarrer() before touching the panel lists. The memo slots that
// only read and write the selection file do without it.
class TstSelection : public QObject {
    Q_OBJECT

  private slots:
    void page_vide();
    void regles_data();
    void regles();
    void genre_une_fois();
    void positions_hors_liste();
    void table_courte();
    void ajoute();
    void ajoute_sans_genre_choisi();
    void memo_sans_garder();
    void memo_octets();
    void memo_ecriture_impossible_data();
    void memo_ecriture_impossible();
    void memo_retour_data();
    void memo_retour();
    void garder_union_data();
    void garder_union();
};

// With no plant marked, the rebuild still fills page 1, empty, and shows it. It rewrites the count
// label from "12" to "0" and leaves the current plant at 5, the value demarrer() gives.
void TstSelection::page_vide() {
    Banc b;
    Etat& e = b.etat;
    b.demarrer();
    e.panneau.aff1 = QStringLiteral("12");
    b.ihm.oublier();
    remp_liste_sel(e);
    QCOMPARE(e.panneau.liste_gen[1].nombre(), 0);
    QCOMPARE(e.panneau.liste_gen[1].index(), -1);
    QCOMPARE(e.panneau.liste_esp[1].nombre(), 0);
    QCOMPARE(e.nb_sel, qint16(0));
    QCOMPARE(e.panneau.aff1, QStringLiteral("0"));
    QCOMPARE(e.esp_cour, 5);
    QCOMPARE(e.maj_auto, qint16(0));
    QCOMPARE(e.panneau.liste, (std::array<bool, 3>{false, true, false}));
    QCOMPARE(e.page_fich, qint16(1));
    // With an empty selection, sheet button 5 stays enabled and button 4 is disabled.
    QVERIFY(e.fiche.bout1_actif[5]);
    QVERIFY(!e.fiche.bout1_actif[4]);
    QCOMPARE(b.ihm.focus, QList<int>{1});
    QVERIFY(b.ihm.rafraichis.contains(qMakePair(Zone::Liste, 1)));
}

// Each row gives the marks of plants 1..8, the "Inverser" option and an optional series. It then
// gives the expected page-1 genera, the count, the species of the first genus and the plants still
// marked. The data set's genera are Ageratum {3, 5}, Begonia {1, 2, 7}, Celosia {4} and Zinnia {6,
// 8}.
void TstSelection::regles_data() {
    QTest::addColumn<QList<int>>("marques"); // plants 1..8
    QTest::addColumn<int>("inverser");
    QTest::addColumn<QList<int>>("serie"); // empty: no series loaded
    QTest::addColumn<QStringList>("genres");
    QTest::addColumn<int>("nb_sel");
    QTest::addColumn<QList<qint32>>("especes");
    QTest::addColumn<QList<int>>("marques_apres");

    const QList<int> zero{0, 0, 0, 0, 0, 0, 0, 0};
    const QList<int> tous{-1, -1, -1, -1, -1, -1, -1, -1};
    const QStringList quatre{"Ageratum", "Begonia", "Celosia", "Zinnia"};
    QTest::newRow("trois d'un genre")
        << QList<int>{-1, -1, 0, 0, 0, 0, -1, 0} << 0 << QList<int>{} << QStringList{"Begonia"} << 3
        << QList<qint32>{7, 2, 1} << QList<int>{1, 2, 7};
    QTest::newRow("deux genres") << QList<int>{0, 0, 0, -1, 0, -1, 0, 0} << 0 << QList<int>{}
                                 << QStringList{"Celosia", "Zinnia"} << 2 << QList<qint32>{4}
                                 << QList<int>{4, 6};
    // A mark of 1, not only -1, counts as selected.
    QTest::newRow("marque 1") << QList<int>{0, 0, 0, 0, 0, 0, 0, 1} << 0 << QList<int>{}
                              << QStringList{"Zinnia"} << 1 << QList<qint32>{8} << QList<int>{8};
    // Inversion lists and counts the unmarked plants but leaves every mark as it was: all eight
    // count, yet b.marques() stays empty.
    QTest::newRow("inverser, rien") << zero << 1 << QList<int>{} << quatre << 8 << QList<qint32>{5, 3}
                                    << QList<int>{};
    QTest::newRow("inverser, tout") << tous << 1 << QList<int>{} << QStringList{} << 0 << QList<qint32>{}
                                    << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
    // Series 1, 2, 4 (plant 8 marked 1: listed on page 2, never selected).
    const QList<int> serie{-1, -1, 0, -1, 0, 0, 0, 1};
    // Marks {1, 3, 4, 8} against series {1, 2, 4}: plant 3 is outside the series and plant 8's
    // series mark is 1, so only 1 and 4 remain.
    QTest::newRow("serie") << QList<int>{-1, 0, -1, -1, 0, 0, 0, -1} << 0 << serie
                           << QStringList{"Begonia", "Celosia"} << 2 << QList<qint32>{1} << QList<int>{1, 4};
    // "Inverser" does not choose the plants of page 1 in series mode, but the
    // species list of a genus follows it.
    QTest::newRow("serie, inverser") << QList<int>{-1, 0, -1, -1, 0, 0, 0, -1} << 1 << serie
                                     << QStringList{"Begonia", "Celosia"} << 2 << QList<qint32>{7, 2}
                                     << QList<int>{1, 4};
    // Every plant selected and in the series, "Inverser" ticked: every genus
    // is on page 1, but the first genus lists no species.
    QTest::newRow("serie, tout, inverser")
        << tous << 1 << tous << quatre << 8 << QList<qint32>{} << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
}

// Only rows 1..8 of sel are set. With a series, page 2 is shown first, so the check that
// liste[page_liste] is false proves the rebuild hid the series page.
void TstSelection::regles() {
    QFETCH(QList<int>, marques);
    QFETCH(int, inverser);
    QFETCH(QList<int>, serie);
    QFETCH(QStringList, genres);
    QFETCH(int, nb_sel);
    QFETCH(QList<qint32>, especes);
    QFETCH(QList<int>, marques_apres);
    Banc b;
    Etat& e = b.etat;
    b.demarrer();
    for (int i = 1; i <= 8; ++i)
        e.sel[size_t(i)][0] = qint16(marques[i - 1]);
    e.op1[3] = qint16(inverser);
    if (!serie.isEmpty()) {
        e.page_liste = 2;
        e.panneau.liste = {false, false, true};
        for (int i = 1; i <= 8; ++i)
            e.serie_marq[size_t(i)] = qint16(serie[i - 1]);
    }
    remp_liste_sel(e);
    QCOMPARE(textes(e.panneau.liste_gen[1]), genres);
    QCOMPARE(e.nb_sel, qint16(nb_sel));
    QCOMPARE(e.panneau.aff1, QString::number(nb_sel));
    QCOMPARE(numeros(e.panneau.liste_esp[1]), especes);
    QCOMPARE(e.esp_cour, especes.isEmpty() ? 5 : especes.first());
    QCOMPARE(b.marques(), marques_apres);
    QCOMPARE(e.maj_auto, qint16(0));
    QVERIFY(e.panneau.liste[1]);
    QVERIFY(!e.panneau.liste[size_t(e.page_liste)]);
    QCOMPARE(e.page_fich, qint16(1));
}

// Marking 6, 7, 8, 1, 2 meets Zinnia, Begonia, Zinnia, Begonia, Begonia. Page 1 must hold each
// genus once, in sorted order, with the first one selected.
void TstSelection::genre_une_fois() {
    Banc b;
    Etat& e = b.etat;
    b.demarrer();
    // Plants in an order that meets Zinnia, Begonia, Zinnia, Begonia...
    b.marquer({6, 7, 8, 1, 2});
    remp_liste_sel(e);
    QCOMPARE(textes(e.panneau.liste_gen[1]), (QStringList{"Begonia", "Zinnia"}));
    QCOMPARE(numeros(e.panneau.liste_gen[1]), (QList<qint32>{3003, 7002}));
    QCOMPARE(e.panneau.liste_gen[1].index(), 0);

    // Two genera of equal text on page 0 stay one entry on page 1.
    e.panneau.liste_gen[0].ajouter("Begonia", 4001);
    QCOMPARE(e.panneau.liste_gen[0].texte(1), QStringLiteral("Begonia"));
    ajoute_genre_page(e, 1, 1);
    ajoute_genre_page(e, 1, 2);
    QCOMPARE(textes(e.panneau.liste_gen[1]), (QStringList{"Begonia", "Zinnia"}));
    // Case counts: "begonia" is another genus.
    e.panneau.liste_gen[0].ajouter("begonia", 5001);
    // The count rises to 3, so the text match is case-sensitive.
    ajoute_genre_page(e, 1, e.panneau.liste_gen[0].nouvel_index());
    QCOMPARE(e.panneau.liste_gen[1].nombre(), 3);
}

// Column 1 of sel holds a plant's genus position on page 0. Position 40 for plant 3 and -1 for
// plant 5 lie outside that list, so only plant 4's Celosia appears, while nb_sel still counts all
// three plants.
void TstSelection::positions_hors_liste() {
    Banc b;
    Etat& e = b.etat;
    b.demarrer();
    // Genus positions that the full list does not hold bring no entry; the
    // plants still count.
    e.sel[3][1] = 40;
    e.sel[5][1] = -1;
    b.marquer({3, 4, 5});
    remp_liste_sel(e);
    QCOMPARE(textes(e.panneau.liste_gen[1]), QStringList{"Celosia"});
    QCOMPARE(e.nb_sel, qint16(3));
    ajoute_genre_page(e, 1, 5);
    ajoute_genre_page(e, 1, -7);
    QCOMPARE(e.panneau.liste_gen[1].nombre(), 1);
    // Page 3 is outside the three pages 0..2, and ajoute_genre_page throws an Erreur numbered
    // ERR_INDICE.
    bool erreur9 = false;
    try {
        ajoute_genre_page(e, 3, 0);
    } catch (const Erreur& x) {
        erreur9 = x.numero() == ERR_INDICE;
    }
    QVERIFY(erreur9);
}

// sel is shrunk to rows 0..4 while the plant count stays 8. The rebuild counts plants 1..4, plant
// 7 has no row, so adding it changes nothing. The saved file has one line per existing row, four
// in all.
void TstSelection::table_courte() {
    Banc b;
    Etat& e = b.etat;
    b.demarrer();
    // A table of rows 0..4 under a plant count of 8 is never overrun.
    e.sel.resize(5);
    b.marquer({1, 2, 3, 4});
    remp_liste_sel(e);
    QCOMPARE(e.nb_sel, qint16(4));
    e.esp_cour = 7;
    ajoute_sel(e);
    QCOMPARE(e.nb_sel, qint16(4));
    exec_bout_fich(e, 4, 3);
    QCOMPARE(b.marques(), (QList<int>{1, 2, 3, 4}));
    e.garder_sel = true;
    memo_sel(e, QStringLiteral("sv"));
    QFile f(b.hote("memo1.tmp"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("-1 \r\n-1 \r\n-1 \r\n-1 \r\n"));
}

// Choosing page-0 genus 4 makes plant 8 current, so ajoute_sel marks it. Page 1 gains Zinnia but
// no entry is selected, and only the panel is refreshed.
void TstSelection::ajoute() {
    Banc b;
    Etat& e = b.etat;
    b.demarrer();
    choisir_genre(e, 0, 4);
    b.ihm.oublier();
    ajoute_sel(e);
    QCOMPARE(b.marques(), QList<int>{8});
    QCOMPARE(e.nb_sel, qint16(1));
    QCOMPARE(e.panneau.aff1, QStringLiteral("1"));
    QCOMPARE(textes(e.panneau.liste_gen[1]), QStringList{"Zinnia"});
    QCOMPARE(e.panneau.liste_gen[1].index(), -1);
    QVERIFY(b.ihm.rafraichis.contains(qMakePair(Zone::Panneau, -1)));
    // Neither the page nor maj_auto change; no sheet is loaded.
    QCOMPARE(e.panneau.liste, (std::array<bool, 3>{true, false, false}));
    QCOMPARE(e.sel_manu, qint16(0));
    // Already selected: nothing.
    e.panneau.aff1 = QStringLiteral("x");
    ajoute_sel(e);
    QCOMPARE(e.nb_sel, qint16(1));
    QCOMPARE(e.panneau.aff1, QStringLiteral("x"));
    // The genus is the one selected on the full-list page.
    choisir_genre(e, 0, 1);
    e.esp_cour = 4;
    ajoute_sel(e);
    QCOMPARE(textes(e.panneau.liste_gen[1]), (QStringList{"Begonia", "Zinnia"}));
    QCOMPARE(b.marques(), (QList<int>{4, 8}));
}

// With no page-0 genus selected, plant 5 is still marked and counted, but page 1 gets no genus.
void TstSelection::ajoute_sans_genre_choisi() {
    Banc b;
    Etat& e = b.etat;
    b.demarrer();
    e.panneau.liste_gen[0].fixer_index(-1);
    ajoute_sel(e);
    QCOMPARE(b.marques(), QList<int>{5});
    QCOMPARE(e.nb_sel, qint16(1));
    QCOMPARE(e.panneau.liste_gen[1].nombre(), 0);
    // Current plants 0 and 9 lie outside 1..8 and are ignored, so the count stays 1.
    e.esp_cour = 0;
    ajoute_sel(e);
    e.esp_cour = 9;
    ajoute_sel(e);
    QCOMPARE(e.nb_sel, qint16(1));
}

// With garder_sel off, "sv" writes no file and "rt" ignores the three -1 lines already there.
// Modes are matched case-sensitively, so "RT" and "xx" do nothing even when garder_sel is on.
void TstSelection::memo_sans_garder() {
    Banc b;
    Etat& e = b.etat;
    b.marquer({1});
    memo_sel(e, QStringLiteral("sv"));
    QVERIFY(!QFile::exists(b.hote("memo1.tmp")));
    jeu::ecrire_fichier(b.hote("memo1.tmp"), "-1 \r\n-1 \r\n-1 \r\n");
    memo_sel(e, QStringLiteral("rt"));
    QCOMPARE(b.marques(), QList<int>{1});
    // Another mode does nothing, ticked or not.
    e.garder_sel = true;
    memo_sel(e, QStringLiteral("xx"));
    memo_sel(e, QStringLiteral("RT"));
    QCOMPARE(b.marques(), QList<int>{1});
}

// Banc(2) gives a base of two plants, hence two lines. Each mark takes three characters plus CR
// LF, five bytes per plant.
void TstSelection::memo_octets() {
    Banc b(2);
    Etat& e = b.etat;
    e.garder_sel = true;
    b.marquer({1});
    memo_sel(e, QStringLiteral("sv"));
    QFile f(b.hote("memo1.tmp"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Plant 1 at offset 0 ("-1 " CR LF), plant 2 at offset 5 (" 0 " CR LF).
    const QByteArray octets = f.readAll();
    QCOMPARE(octets.size(), 10);
    QCOMPARE(octets.mid(0, 5), QByteArray("-1 \r\n"));
    QCOMPARE(octets.mid(5, 5), QByteArray(" 0 \r\n"));
    f.close();
    // An existing file is replaced whole.
    jeu::ecrire_fichier(b.hote("memo1.tmp"), QByteArray(100, 'x'));
    b.marquer({2});
    memo_sel(e, QStringLiteral("sv"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray(" 0 \r\n-1 \r\n"));
}

namespace {

// A missing file reads as "(absent)", so the comparison tells it apart from an empty one.
QByteArray lire(const QString& hote) {
    QFile f(hote);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
}

// Notes the message boxes asked for.
struct IhmMessages : jeu::IhmTemoin {
    QStringList messages;
    void message(const QString& texte, int code, const QString& titre) override {
        messages << QStringLiteral("%1|%2|%3").arg(texte).arg(code).arg(titre);
    }
};

} // namespace

// A kept selection that its file cannot take (a missing or read-only user
// folder) is told once per search and kept in memory: the rebuild merges
// it, never an older file left there; once the file can be written again,
// the file is used again.
void TstSelection::memo_ecriture_impossible_data() {
    // When false, rep_uti points at a folder "absent" that is never created.
    QTest::addColumn<bool>("lecture_seule"); // else the folder is missing
    QTest::addColumn<int>("numero");
    QTest::newRow("dossier absent") << false << int(ERR_CHEMIN);
    QTest::newRow("dossier en lecture seule") << true << int(ERR_ACCES);
}

// Trace: two saves of marks {1, 3} give one message. "rt" then yields {1, 3, 5} from memory, never
// the old file's plant 2. A second search tells again and keeps {1, 3, 5}, so {7} becomes {1, 3,
// 5, 7}.
void TstSelection::memo_ecriture_impossible() {
    QFETCH(bool, lecture_seule);
    QFETCH(int, numero);
    Banc b;
    Etat& e = b.etat;
    IhmMessages ihm;
    e.ihm = &ihm;
    e.garder_sel = true;
    QVERIFY(QDir(b.dir.path()).mkdir("uti"));
    // Left by an earlier run: plant 2.
    const QByteArray ancien = " 0 \r\n-1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";
    jeu::ecrire_fichier(b.hote("uti/memo1.tmp"), ancien);
    const QString dossier = lecture_seule ? QStringLiteral("uti") : QStringLiteral("absent");
    // rep_uti is kept in Windows form with a trailing backslash; the expected message is built
    // from rep_uti followed by "memo1.tmp".
    e.rep_uti = plateforme::Disques::courant().windows(b.hote(dossier)) + QStringLiteral("\\");
    const QString message = QStringLiteral("La sélection à garder n'a pas pu être enregistrée dans le fichier\r\n") +
                            e.rep_uti + QStringLiteral("memo1.tmp\r\n") + Erreur::signification(numero) +
                            QStringLiteral(" (N° %1).\r\nElle est gardée en mémoire : le résultat de la recherche "
                                           "s'y ajoute.|16|Erreur")
                                .arg(numero);
    {
        EcritureInterdite interdite(b.hote("uti"));
        // If this process can still write in the folder, the read-only case cannot happen, so that
        // row is skipped.
        if (lecture_seule && !interdite.efficace()) QSKIP("this process writes in a read-only folder");
        b.marquer({1, 3});
        // The progress window saves, then the search itself: one message.
        memo_sel(e, QStringLiteral("sv"));
        memo_sel(e, QStringLiteral("sv"));
        QCOMPARE(ihm.messages, QStringList{message});
        b.marquer({5});
        memo_sel(e, QStringLiteral("rt"));
        QCOMPARE(b.marques(), (QList<int>{1, 3, 5}));
        // The next search keeps the new union in memory, and tells again.
        memo_sel(e, QStringLiteral("sv"));
        QCOMPARE(ihm.messages, (QStringList{message, message}));
        b.marquer({7});
        memo_sel(e, QStringLiteral("rt"));
        QCOMPARE(b.marques(), (QList<int>{1, 3, 5, 7}));
    }
    QCOMPARE(lire(b.hote("uti/memo1.tmp")), ancien);
    QVERIFY(!QFileInfo::exists(b.hote("absent")));
    // Written again: the file holds the marks and is what is merged.
    e.rep_uti = plateforme::Disques::courant().windows(b.hote("uti")) + QStringLiteral("\\");
    // Once the folder is writable, only the current marks are written (plant 4 alone), not the
    // union held in memory.
    b.marquer({4});
    memo_sel(e, QStringLiteral("sv"));
    QCOMPARE(lire(b.hote("uti/memo1.tmp")),
             QByteArray(" 0 \r\n 0 \r\n 0 \r\n-1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n"));
    // The merge now reads the file, so marks {8} plus its plant 1 give {1, 8}, and no third
    // message is shown.
    jeu::ecrire_fichier(b.hote("uti/memo1.tmp"), "-1 \r\n");
    b.marquer({8});
    memo_sel(e, QStringLiteral("rt"));
    QCOMPARE(b.marques(), (QList<int>{1, 8}));
    QCOMPARE(ihm.messages.size(), 2);
}

// The marks before are {2, 8}. A short file merges only its first plants. A single empty line, or
// a file with ten items for eight plants, changes nothing.
void TstSelection::memo_retour_data() {
    QTest::addColumn<QByteArray>("contenu"); // empty: no file
    QTest::addColumn<QList<int>>("avant");   // plants 1..8
    QTest::addColumn<QList<int>>("apres");

    const QList<int> avant{0, -1, 0, 0, 0, 0, 0, -1};
    QTest::newRow("union") << QByteArray("-1 \r\n 0 \r\n 0 \r\n-1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n") << avant
                           << QList<int>{-1, -1, 0, -1, 0, 0, 0, -1};
    QTest::newRow("fichier absent") << QByteArray() << avant << avant;
    QTest::newRow("fichier court") << QByteArray("-1 \r\n 0 \r\n-1 \r\n") << avant
                                   << QList<int>{-1, -1, -1, 0, 0, 0, 0, -1};
    QTest::newRow("fichier vide") << QByteArray("\r\n") << avant << avant;
    QTest::newRow("fichier trop long")
        << QByteArray("0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n-1\r\n-1\r\n") << avant << avant;
    // Items that are no 16-bit mark count as 0; other values are ORed in.
    QTest::newRow("items etranges") << QByteArray("\"a\",99999,1,2,-2,0,,") << avant
                                    << QList<int>{0, -1, 1, 2, -2, 0, 0, -1};
}

void TstSelection::memo_retour() {
    QFETCH(QByteArray, contenu);
    QFETCH(QList<int>, avant);
    QFETCH(QList<int>, apres);
    Banc b;
    Etat& e = b.etat;
    e.garder_sel = true;
    if (!contenu.isEmpty()) jeu::ecrire_fichier(b.hote("memo1.tmp"), contenu);
    for (int i = 1; i <= 8; ++i)
        e.sel[size_t(i)][0] = qint16(avant[i - 1]);
    // Row 0 lies outside plants 1..8, and the merge must leave its 3 untouched.
    e.sel[0][0] = 3;
    memo_sel(e, QStringLiteral("rt"));
    QList<int> r;
    for (int i = 1; i <= 8; ++i)
        r << e.sel[size_t(i)][0];
    QCOMPARE(r, apres);
    QCOMPARE(e.sel[0][0], qint16(3));
}

void TstSelection::garder_union_data() {
    QTest::addColumn<bool>("garder");
    QTest::addColumn<QList<int>>("attendu");
    QTest::addColumn<QStringList>("genres");
    QTest::newRow("garder") << true << QList<int>{1, 3, 6} << QStringList{"Ageratum", "Begonia", "Zinnia"};
    QTest::newRow("sans garder") << false << QList<int>{3, 6} << QStringList{"Ageratum", "Zinnia"};
}

// No "rt" is called here: remp_liste_sel itself merges the marks {1, 3} saved by "sv". With garder
// on, the search result {3, 6} becomes {1, 3, 6} and Begonia joins page 1. With it off, no file is
// ever written.
void TstSelection::garder_union() {
    QFETCH(bool, garder);
    QFETCH(QList<int>, attendu);
    QFETCH(QStringList, genres);
    Banc b;
    Etat& e = b.etat;
    b.demarrer();
    e.garder_sel = garder;
    b.marquer({1, 3});
    remp_liste_sel(e);
    // A search saves the marks, then finds B = {3, 6}.
    memo_sel(e, QStringLiteral("sv"));
    b.marquer({3, 6});
    remp_liste_sel(e);
    QCOMPARE(b.marques(), attendu);
    QCOMPARE(e.nb_sel, qint16(attendu.size()));
    QCOMPARE(textes(e.panneau.liste_gen[1]), genres);
    QCOMPARE(QFile::exists(b.hote("memo1.tmp")), garder);
}

// No widget is created. The checks read the panel state kept in Etat.
QTEST_GUILESS_MAIN(TstSelection)
#include "tst_selection.moc"
