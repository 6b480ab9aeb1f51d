// Genus and species lists of the side panel: filling, events, navigation.
#include "jeu_listes.h"

#include "erreur.h"
#include "listes.h"

#include <QtTest>
#include <limits>

using jeu::Banc;
using jeu::numeros;
using jeu::textes;

// Qt Test suite for the genus and species lists; each *_data slot feeds rows to the slot of the
// same name without the suffix, and every test slot builds its own Banc, so no list, mark or timer
// state carries from one slot to the next.
class TstListes : public QObject {
    Q_OBJECT

  private slots:
    void genres_tries_et_cascade();
    void fichier_genres_vide();
    void genres_valides_data();
    void genres_valides();
    void genres_invalides_data();
    void genres_invalides();
    void genre_sans_espece();
    void positions_des_genres();
    void liste_especes_abimee();
    void liste_especes_courte();
    void textes_egaux_data();
    void textes_egaux();
    void regles_page_data();
    void regles_page();
    void clic_avec_touches_data();
    void clic_avec_touches();
    void clic_sans_selection();
    void navigation_data();
    void navigation();
    void page_du_pas();
    void aides();
};

void TstListes::genres_tries_et_cascade() {
    Banc b;
    b.etat.nomencl = 3;
    b.etat.menu4_coche = {false, false, true, false, true};
    // demarrer is expected to bring nomencl from 3 back to 1 and move the menu4 check from entry 2
    // to entry 1, leaving entry 4 as it was.
    b.demarrer();
    const Etat& e = b.etat;
    QCOMPARE(e.nomencl, qint16(1));
    QCOMPARE(e.menu4_coche, (std::array<bool, 5>{false, true, false, false, true}));
    QVERIFY(b.ihm.rafraichis.contains(qMakePair(Zone::Menus, -1)));
    QCOMPARE(textes(e.panneau.liste_gen[0]),
             (QStringList{"Ageratum", "Begonia", "Celosia", "Dahlia", "Zinnia"}));
    // Each genus number is its first record times 1000 plus its species count: Begonia 3003 covers
    // records 3 to 5, and Dahlia 7000 covers none.
    QCOMPARE(numeros(e.panneau.liste_gen[0]), (QList<qint32>{1002, 3003, 6001, 7000, 7002}));
    QCOMPARE(e.panneau.liste_gen[0].index(), 0);
    // The first genus in alphabetical order cascades to its first species.
    QCOMPARE(textes(e.panneau.liste_esp[0]), (QStringList{"Ageratum album", "Ageratum houstonianum"}));
    // Ageratum 1002 covers records 1 and 2; sorted by name, plant 5 comes before plant 3 and
    // becomes the current plant.
    QCOMPARE(numeros(e.panneau.liste_esp[0]), (QList<qint32>{5, 3}));
    QCOMPARE(e.panneau.liste_esp[0].index(), 0);
    QCOMPARE(e.esp_cour, 5);
    // The sheet record loaded is the one of the first listed plant.
    QCOMPARE(e.rec_esp.num_fiche, jeu::num_fiche(5));
    QCOMPARE(e.fiche.genre.trimmed(), QStringLiteral("Ageratum"));
    // Page 0's list zone is among the refreshed zones.
    QVERIFY(b.ihm.rafraichis.contains(qMakePair(Zone::Liste, 0)));
    // The other pages are not touched.
    QCOMPARE(e.panneau.liste_gen[1].nombre(), 0);
    QCOMPARE(e.panneau.liste_esp[1].nombre(), 0);
}

void TstListes::fichier_genres_vide() {
    Banc b;
    // An empty genus file reads as zero genera, not as an error.
    jeu::ecrire_fichier(b.hote("jeu.gn1"), QByteArray());
    b.etat.panneau.liste_gen[0].ajouter("Ancien", 1002);
    b.etat.panneau.liste_esp[0].ajouter("Ancienne espece", 4);
    b.etat.panneau.liste_esp[0].fixer_index(0);
    b.etat.esp_cour = 4;
    remp_liste_gen(b.etat, 0, 1);
    QCOMPARE(b.etat.panneau.liste_gen[0].nombre(), 0);
    QCOMPARE(b.etat.panneau.liste_gen[0].index(), -1);
    // The species list and the sheet keep what they showed.
    QCOMPARE(textes(b.etat.panneau.liste_esp[0]), QStringList{"Ancienne espece"});
    QCOMPARE(b.etat.panneau.liste_esp[0].index(), 0);
    QCOMPARE(b.etat.esp_cour, 4);
}

void TstListes::genres_valides_data() {
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QStringList>("genres");
    QTest::addColumn<QList<qint32>>("nombres");

    // Each number is first*1000 + count, so Begonia,3,3 gives 3003; the trailing blank line adds
    // no genus.
    QTest::newRow("sans guillemets, une ligne vide a la fin")
        << QByteArray("Begonia,3,3\r\nAgeratum,1,2\r\n\r\n") << QStringList{"Ageratum", "Begonia"}
        << QList<qint32>{1002, 3003};
    QTest::newRow("sans fin de ligne")
        << QByteArray("\"Celosia\",6,1") << QStringList{"Celosia"} << QList<qint32>{6001};
    QTest::newRow("nombre 0") << QByteArray("\"Dahlia\",7,0\r\n") << QStringList{"Dahlia"}
                              << QList<qint32>{7000};
    // With a count of 0 the first record is not checked: 0, -5 or 2147484 all give 0, while
    // Dahlia,7,0 gives 7000.
    QTest::newRow("nombre 0, premier 0") << QByteArray("\"Dahlia\",0,0\r\n") << QStringList{"Dahlia"}
                                         << QList<qint32>{0};
    QTest::newRow("nombre 0, premier negatif") << QByteArray("\"Dahlia\",-5,0\r\n") << QStringList{"Dahlia"}
                                               << QList<qint32>{0};
    QTest::newRow("nombre 0, premier au-dela de 32 bits")
        << QByteArray("\"Dahlia\",2147484,0\r\n") << QStringList{"Dahlia"} << QList<qint32>{0};
    QTest::newRow("999 especes") << QByteArray("\"Dahlia\",1,999\r\n") << QStringList{"Dahlia"}
                                 << QList<qint32>{1999};
    // 2147483*1000 + 647 is exactly the largest qint32, the highest number that still passes.
    QTest::newRow("limite 32 bits") << QByteArray("\"Zea\",2147483,647\r\n") << QStringList{"Zea"}
                                    << QList<qint32>{std::numeric_limits<qint32>::max()};
    // For two equal texts the later line is placed before the earlier one, so 2001 precedes 1001.
    QTest::newRow("textes egaux") << QByteArray("\"Aa\",1,1\r\n\"Aa\",2,1\r\n") << QStringList{"Aa", "Aa"}
                                  << QList<qint32>{2001, 1001};
    QByteArray douze;
    // Twelve genera GA to GL with firsts 1 to 12 and count 0, so each number is i*1000.
    for (int i = 0; i < 12; ++i)
        douze += QStringLiteral("\"G%1\",%2,0\r\n").arg(QChar('A' + i)).arg(i + 1).toLatin1();
    // At most nb_esp + 1 = 9 genera are read.
    QTest::newRow("au plus nb_esp + 1")
        << douze << QStringList{"GA", "GB", "GC", "GD", "GE", "GF", "GG", "GH", "GI"}
        << QList<qint32>{1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000};
}

void TstListes::genres_valides() {
    QFETCH(QByteArray, contenu);
    QFETCH(QStringList, genres);
    QFETCH(QList<qint32>, nombres);
    Banc b;
    jeu::ecrire_fichier(b.hote("jeu.gn1"), contenu);
    remp_liste_gen(b.etat, 0, 1);
    QCOMPARE(textes(b.etat.panneau.liste_gen[0]), genres);
    QCOMPARE(numeros(b.etat.panneau.liste_gen[0]), nombres);
    // Any non-empty fill leaves the first genus selected.
    QCOMPARE(b.etat.panneau.liste_gen[0].index(), 0);
}

void TstListes::genres_invalides_data() {
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<int>("erreur");

    // A count outside 0..999, or a first record below 1 with a non-zero count, raises ERR_INDICE.
    QTest::newRow("nombre 1000") << QByteArray("\"A\",1,1000\r\n") << int(ERR_INDICE);
    QTest::newRow("nombre negatif") << QByteArray("\"A\",1,-1\r\n") << int(ERR_INDICE);
    QTest::newRow("premier 0") << QByteArray("\"A\",0,2\r\n") << int(ERR_INDICE);
    QTest::newRow("premier negatif") << QByteArray("\"A\",-5,2\r\n") << int(ERR_INDICE);
    QTest::newRow("premier en texte") << QByteArray("\"A\",\"x\",2\r\n") << int(ERR_INDICE);
    // 2147484*1000 exceeds qint32, so even a count of 1 raises ERR_DEPASSEMENT.
    QTest::newRow("code au-dela de 32 bits") << QByteArray("\"A\",2147484,1\r\n") << int(ERR_DEPASSEMENT);
    QTest::newRow("premier au-dela de 32 bits")
        << QByteArray("\"A\",99999999999,1\r\n") << int(ERR_DEPASSEMENT);
    // A bad line after a good one still leaves no genus listed, as checked below.
    QTest::newRow("mauvaise ligne apres une bonne")
        << QByteArray("\"B\",1,2\r\n\"A\",3,1000\r\n") << int(ERR_INDICE);
    // A line without its count field runs into the end of the file.
    QTest::newRow("ligne courte") << QByteArray("\"A\",1,2\r\n\"B\",3\r\n") << int(ERR_FIN_FICHIER);
    // An empty row means the file written for demarrer is deleted before the call.
    QTest::newRow("fichier absent") << QByteArray() << int(ERR_FICHIER_ABSENT);
}

void TstListes::genres_invalides() {
    QFETCH(QByteArray, contenu);
    QFETCH(int, erreur);
    Banc b;
    // demarrer runs first so that page 0 already holds Ageratum's species, which must survive the
    // failure.
    b.demarrer();
    if (contenu.isEmpty())
        QVERIFY(QFile::remove(b.hote("jeu.gn1")));
    else
        jeu::ecrire_fichier(b.hote("jeu.gn1"), contenu);
    // recu stays 0 when nothing is thrown, and that 0 is what gets compared with the expected
    // number.
    int recu = 0;
    try {
        remp_liste_gen(b.etat, 0, 1);
    } catch (const Erreur& e) {
        recu = e.numero();
    }
    QCOMPARE(recu, erreur);
    // No genus of a bad file is shown; the species list keeps its plants.
    QCOMPARE(b.etat.panneau.liste_gen[0].nombre(), 0);
    QCOMPARE(numeros(b.etat.panneau.liste_esp[0]), (QList<qint32>{5, 3}));
    QCOMPARE(b.etat.esp_cour, 5);
}

void TstListes::genre_sans_espece() {
    Banc b;
    b.demarrer();
    // Index 3 is Dahlia, whose count is 0: the species list is emptied with no row selected, and
    // plant 5 stays current.
    choisir_genre(b.etat, 0, 3);
    QCOMPARE(b.etat.panneau.liste_gen[0].texte(3), QStringLiteral("Dahlia"));
    QCOMPARE(b.etat.panneau.liste_esp[0].nombre(), 0);
    QCOMPARE(b.etat.panneau.liste_esp[0].index(), -1);
    QCOMPARE(b.etat.esp_cour, 5);
    // While maj_auto is set a genus choice does nothing.
    b.etat.maj_auto = 1;
    choisir_genre(b.etat, 0, 1);
    QCOMPARE(b.etat.panneau.liste_esp[0].nombre(), 0);
    b.etat.maj_auto = 0;
    choisir_genre(b.etat, 0, 1);
    // Begonia's records 3 to 5 sort to elatior, rex, semperflorens, that is plants 7, 2, 1.
    QCOMPARE(numeros(b.etat.panneau.liste_esp[0]), (QList<qint32>{7, 2, 1}));
    QCOMPARE(b.etat.esp_cour, 7);
}

void TstListes::positions_des_genres() {
    Banc b;
    // Row 0 is preset to 77 to show that charge_idx_genre never writes it.
    b.etat.sel[0][1] = 77;
    // Column 1 of each sel row takes the genus field of the record naming that plant: plant 3 gets
    // 0 and plant 6 gets 4.
    charge_idx_genre(b.etat);
    QList<qint16> col1;
    for (const auto& l : b.etat.sel)
        col1 << l[1];
    QCOMPARE(col1, (QList<qint16>{77, 1, 1, 0, 2, 0, 4, 1, 4}));

    // Records naming no plant of the base are skipped; plants that no record
    // names have no genus; a short file is no fault.
    const QList<jeu::Espece> abimee = {
        {"Plante zero", 0, 3}, {"Plante 9", 9, 3},    {"Plante negative", -3, 3},
        {"Begonia rex", 2, 1}, {"Hors liste", 5, 40},
    };
    jeu::ecrire_fichier(b.hote("jeu.en1"), jeu::en_octets(abimee));
    charge_idx_genre(b.etat);
    col1.clear();
    for (const auto& l : b.etat.sel)
        col1 << l[1];
    // Only Begonia rex (plant 2, genus 1) and Hors liste (plant 5, genus 40) land; every other row
    // from 1 to 8 is reset to -1.
    QCOMPARE(col1, (QList<qint16>{77, -1, 1, -1, -1, 40, -1, -1, -1}));

    // A missing species list (nomenclature 2 here) is created empty.
    b.etat.nomencl = 2;
    charge_idx_genre(b.etat);
    QVERIFY(QFile::exists(b.hote("jeu.en2")));
    // The new empty file names no plant, so plant 2 has no genus.
    QCOMPARE(b.etat.sel[2][1], qint16(-1));

    // A table shorter than the plant count is never overrun.
    b.etat.nomencl = 1;
    jeu::ecrire_fichier(b.hote("jeu.en1"), jeu::en_octets(jeu::EN1));
    // Four rows cover plants 0 to 3, while EN1 names plants up to 8.
    b.etat.sel.resize(4);
    charge_idx_genre(b.etat);
    QCOMPARE(b.etat.sel[1][1], qint16(1));
    QCOMPARE(b.etat.sel[3][1], qint16(0));
}

void TstListes::liste_especes_abimee() {
    Banc b;
    b.demarrer();
    // Begonia's records 3..5: one names no plant, one a plant beyond the base.
    QList<jeu::Espece> en = jeu::EN1;
    // en[2] and en[3] are Begonia's records 3 and 4; they now name plant 0 and plant 9, past the
    // eight plants of the base.
    en[2] = {"Begonia zero", 0, 1};
    en[3] = {"Begonia neuf", 9, 1};
    QByteArray octets = jeu::en_octets(en);
    // Record 5 padded with zero bytes rather than blanks: name at 0, plant 7 at 140.
    QByteArray r5(t_liste::LONGUEUR, '\0');
    r5.replace(0, 11, "Begonia nul");
    r5[140] = 7;
    // Record 5 starts at byte 4*LONGUEUR, since records are counted from 1.
    octets.replace(4 * t_liste::LONGUEUR, t_liste::LONGUEUR, r5);
    jeu::ecrire_fichier(b.hote("jeu.en1"), octets);
    choisir_genre(b.etat, 0, 1);
    // Only the zero-padded record is listed, so zero bytes are accepted as padding.
    QCOMPARE(textes(b.etat.panneau.liste_esp[0]), QStringList{"Begonia nul"});
    QCOMPARE(numeros(b.etat.panneau.liste_esp[0]), QList<qint32>{7});
    QCOMPARE(b.etat.esp_cour, 7);
}

void TstListes::liste_especes_courte() {
    Banc b;
    b.demarrer();
    // Four whole records and the start of a fifth.
    QByteArray en = jeu::en_octets(jeu::EN1).left(4 * t_liste::LONGUEUR + 100);
    jeu::ecrire_fichier(b.hote("jeu.en1"), en);
    choisir_genre(b.etat, 0, 1);
    QCOMPARE(textes(b.etat.panneau.liste_esp[0]), (QStringList{"Begonia rex", "Begonia semperflorens"}));
    QCOMPARE(b.etat.esp_cour, 2);
    // rec_liste keeps the last record the file holds.
    QCOMPARE(b.etat.rec_liste.num, qint16(2));
    QCOMPARE(b.etat.rec_liste.nom.trimmed(), QStringLiteral("Begonia rex"));
    // A genus wholly past the end gives an empty list and keeps the plant.
    choisir_genre(b.etat, 0, 4);
    QCOMPARE(b.etat.panneau.liste_esp[0].nombre(), 0);
    QCOMPARE(b.etat.esp_cour, 2);
}

void TstListes::textes_egaux_data() {
    QTest::addColumn<QStringList>("noms"); // records 3, 4, 5: plants 1, 2, 7
    QTest::addColumn<QStringList>("textes");
    QTest::addColumn<QList<qint32>>("nombres");

    // A text equal to one already listed goes just before it.
    QTest::newRow("ascii") << QStringList{"Zeta", "alpha", "zeta"} << QStringList{"alpha", "zeta", "Zeta"}
                           << QList<qint32>{2, 7, 1};
    // In the ascii row Zeta goes in first, alpha before it, then zeta ties with Zeta and goes
    // before it, giving 2, 7, 1; here accents are ignored too, so pétunia b ties with Petunia b.
    QTest::newRow("accents") << QStringList{"Petunia b", "P\u00e9tunia a", "p\u00e9tunia b"}
                             << QStringList{"P\u00e9tunia a", "p\u00e9tunia b", "Petunia b"}
                             << QList<qint32>{2, 7, 1};
    QTest::newRow("deja dans l'ordre")
        << QStringList{"a", "b", "c"} << QStringList{"a", "b", "c"} << QList<qint32>{1, 2, 7};
    // Three equal names come out in reverse file order: 7, 2, 1.
    QTest::newRow("identiques") << QStringList{"x", "x", "x"} << QStringList{"x", "x", "x"}
                                << QList<qint32>{7, 2, 1};
}

void TstListes::textes_egaux() {
    QFETCH(QStringList, noms);
    QFETCH(QStringList, textes);
    QFETCH(QList<qint32>, nombres);
    Banc b;
    b.demarrer();
    QByteArray en = jeu::en_octets(jeu::EN1);
    // Each of Begonia's three records is read, renamed and written back in place, keeping its
    // plant number.
    for (int k = 0; k < 3; ++k) {
        t_liste r = t_liste::lire(QByteArrayView(en).sliced((2 + k) * t_liste::LONGUEUR, t_liste::LONGUEUR));
        r.nom = noms[k];
        en.replace((2 + k) * t_liste::LONGUEUR, t_liste::LONGUEUR, r.ecrire());
    }
    jeu::ecrire_fichier(b.hote("jeu.en1"), en);
    choisir_genre(b.etat, 0, 1);
    QCOMPARE(jeu::textes(b.etat.panneau.liste_esp[0]), textes);
    QCOMPARE(numeros(b.etat.panneau.liste_esp[0]), nombres);
}

void TstListes::regles_page_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("inverser");
    QTest::addColumn<QList<int>>("marques"); // plants 1..8
    QTest::addColumn<QList<int>>("serie");   // plants 1..8
    QTest::addColumn<QList<qint32>>("attendu");

    const QList<int> zero{0, 0, 0, 0, 0, 0, 0, 0};
    const QList<int> tous{-1, -1, -1, -1, -1, -1, -1, -1};
    // Begonia lists elatior (7), rex (2), semperflorens (1).
    QTest::newRow("selection vide") << 1 << 0 << zero << zero << QList<qint32>{};
    QTest::newRow("selection") << 1 << 0 << QList<int>{0, -1, 0, 0, 0, 0, 0, 0} << zero << QList<qint32>{2};
    QTest::newRow("marque 1") << 1 << 0 << QList<int>{1, 0, 0, 0, 0, 0, 0, 0} << zero << QList<qint32>{1};
    // With op1[3] set, page 1 lists the plants marked 0 and drops those marked -1.
    QTest::newRow("inverser, rien") << 1 << 1 << zero << zero << QList<qint32>{7, 2, 1};
    QTest::newRow("inverser, tout") << 1 << 1 << tous << zero << QList<qint32>{};
    QTest::newRow("inverser") << 1 << 1 << QList<int>{-1, 0, 0, 0, 0, 0, -1, 0} << zero << QList<qint32>{2};
    // Under inversion plant 1, marked 1, stays listed while the -1 marks drop plants 2 and 7, so a
    // mark of 1 counts as selected either way.
    QTest::newRow("inverser, marque 1")
        << 1 << 1 << QList<int>{1, -1, 0, 0, 0, 0, -1, 0} << zero << QList<qint32>{1};
    // Page 2 ignores the sel marks, all -1 here, and lists the plants whose serie_marq is
    // non-zero.
    QTest::newRow("serie") << 2 << 0 << tous << QList<int>{-1, 0, 0, 0, 0, 0, 0, 0} << QList<qint32>{1};
    // Plants 2 (mark 1) and 7 (mark -1) are listed in name order 7, 2, and op1[3] does not invert
    // page 2.
    QTest::newRow("serie marque 1, inverser sans effet")
        << 2 << 1 << tous << QList<int>{0, 1, 0, 0, 0, 0, -1, 0} << QList<qint32>{7, 2};
    QTest::newRow("serie vide") << 2 << 0 << zero << zero << QList<qint32>{};
}

void TstListes::regles_page() {
    QFETCH(int, page);
    QFETCH(int, inverser);
    QFETCH(QList<int>, marques);
    QFETCH(QList<int>, serie);
    QFETCH(QList<qint32>, attendu);
    Banc b;
    b.demarrer();
    for (int i = 1; i <= 8; ++i) {
        b.etat.sel[size_t(i)][0] = qint16(marques[i - 1]);
        b.etat.serie_marq[size_t(i)] = qint16(serie[i - 1]);
    }
    b.etat.op1[3] = qint16(inverser);
    // The page's genus list is filled by hand with Begonia 3003 so that choisir_genre has a row 0
    // to pick.
    b.etat.panneau.liste_gen[size_t(page)].ajouter("Begonia", 3003);
    choisir_genre(b.etat, page, 0);
    QCOMPARE(numeros(b.etat.panneau.liste_esp[size_t(page)]), attendu);
    if (attendu.isEmpty()) {
        QCOMPARE(b.etat.panneau.liste_esp[size_t(page)].index(), -1);
        // An empty result leaves plant 5 from demarrer current.
        QCOMPARE(b.etat.esp_cour, 5);
    } else {
        QCOMPARE(b.etat.panneau.liste_esp[size_t(page)].index(), 0);
        QCOMPARE(b.etat.esp_cour, attendu.first());
        QCOMPARE(b.etat.rec_esp.num_fiche, jeu::num_fiche(attendu.first()));
    }
    // Page 0 keeps its own lists.
    QCOMPARE(numeros(b.etat.panneau.liste_esp[0]), (QList<qint32>{5, 3}));
}

void TstListes::clic_avec_touches_data() {
    QTest::addColumn<int>("shift");
    QTest::addColumn<QList<int>>("marques");
    QTest::addColumn<QString>("aff1");
    QTest::addColumn<QString>("aff2");
    QTest::addColumn<QStringList>("genres_sel");

    // Rex (plant 2, observation 22) is clicked; the sheet of elatior (27)
    // was the last loaded.
    QTest::newRow("Maj") << 1 << QList<int>{2} << "1"
                         << " 0" << QStringList{"Begonia"};
    // Ctrl puts plant number 2 in aff1 and 27 in aff2, the observation of elatior's sheet rather
    // than rex's 22, and marks nothing.
    QTest::newRow("Ctrl") << 2 << QList<int>{} << "2"
                          << "27" << QStringList{};
    // Shift with Ctrl, Alt alone or no key only make rex current and leave aff1 at 0.
    QTest::newRow("Maj+Ctrl") << 3 << QList<int>{} << "0"
                              << " 0" << QStringList{};
    QTest::newRow("Alt") << 4 << QList<int>{} << "0"
                         << " 0" << QStringList{};
    QTest::newRow("aucune") << 0 << QList<int>{} << "0"
                            << " 0" << QStringList{};
}

void TstListes::clic_avec_touches() {
    QFETCH(int, shift);
    QFETCH(QList<int>, marques);
    QFETCH(QString, aff1);
    QFETCH(QString, aff2);
    QFETCH(QStringList, genres_sel);
    Banc b;
    b.demarrer();
    // Begonia's first row, elatior (plant 7), is loaded, so its sheet is the last one loaded
    // before the click.
    choisir_genre(b.etat, 0, 1);
    QCOMPARE(b.etat.rec_esp.num_fiche, jeu::num_fiche(7));
    // The list has moved to the item under the pointer; the handler makes it current.
    b.etat.panneau.liste_esp[0].fixer_index(1);
    // aff2 is preset so that each row shows whether the click wrote it.
    b.etat.panneau.aff2 = QStringLiteral(" 0");
    b.ihm.oublier();
    liste_esp_MouseDown(b.etat, 0, 1, shift);
    QCOMPARE(b.etat.esp_cour, 2);
    QCOMPARE(b.marques(), marques);
    // nb_sel follows the number of marked plants.
    QCOMPARE(b.etat.nb_sel, qint16(marques.size()));
    QCOMPARE(b.etat.panneau.aff1, aff1);
    QCOMPARE(b.etat.panneau.aff2, aff2);
    // The add also puts Begonia into page 1's genus list.
    QCOMPARE(textes(b.etat.panneau.liste_gen[1]), genres_sel);
    // Only the add goes through the button bar, which ends with the focus.
    QCOMPARE(b.ihm.focus, shift == 1 ? QList<int>{0} : QList<int>{});
}

void TstListes::clic_sans_selection() {
    Banc b;
    b.demarrer();
    // With no row selected, the mouse and click handlers leave plant 5 current and mark nothing,
    // even with Shift.
    b.etat.panneau.liste_esp[0].fixer_index(-1);
    liste_esp_MouseDown(b.etat, 0, 1, 1);
    QCOMPARE(b.etat.esp_cour, 5);
    QCOMPARE(b.marques(), QList<int>{});
    liste_esp_Click(b.etat, 0);
    QCOMPARE(b.etat.esp_cour, 5);
    // While maj_auto is set a species choice does nothing either.
    b.etat.maj_auto = 1;
    // choisir_espece still moves the row to 1 but loads no plant.
    choisir_espece(b.etat, 0, 1);
    QCOMPARE(b.etat.panneau.liste_esp[0].index(), 1);
    QCOMPARE(b.etat.esp_cour, 5);
    QCOMPARE(b.etat.rec_esp.num_fiche, jeu::num_fiche(5));
    // The mouse handler does not look at maj_auto.
    liste_esp_MouseDown(b.etat, 0, 2, 0);
    QCOMPARE(b.etat.esp_cour, 3);
}

void TstListes::navigation_data() {
    QTest::addColumn<int>("genre");
    QTest::addColumn<int>("espece");
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("minuterie"); // 0 none, 1 previous, 2 next
    QTest::addColumn<int>("genre_apres");
    QTest::addColumn<int>("espece_apres");
    QTest::addColumn<qint32>("plante_apres");

    // Keys 38, 40 and 13 are the Windows codes for Up, Down and Enter; within Begonia (7, 2, 1),
    // Up from row 2 and Down from row 0 both reach rex, plant 2, with no timer.
    QTest::newRow("haut au milieu") << 1 << 2 << 38 << 0 << 1 << 1 << 2;
    QTest::newRow("bas au milieu") << 1 << 0 << 40 << 0 << 1 << 1 << 2;
    // Up on a genus's first species starts prec_timer, which lands on the first species of the
    // previous genus (Ageratum's plant 5), not on its last.
    QTest::newRow("haut, premier du deuxieme genre") << 1 << 0 << 38 << 1 << 0 << 0 << 5;
    // Down on the last species starts suiv_timer and moves on to Celosia, plant 4.
    QTest::newRow("bas, dernier d'un genre") << 1 << 2 << 40 << 2 << 2 << 0 << 4;
    // From empty Dahlia, Down steps to Zinnia, whose first listed plant is 8; Up with no row
    // starts no timer, and plant 5 stays current.
    QTest::newRow("bas, liste vide") << 3 << -1 << 40 << 2 << 4 << 0 << 8;
    QTest::newRow("haut, liste vide") << 3 << -1 << 38 << 0 << 3 << -1 << 5;
    // At either end of the whole list the timer still starts, but nothing moves.
    QTest::newRow("haut, premier du premier genre") << 0 << 0 << 38 << 1 << 0 << 0 << 5;
    QTest::newRow("bas, dernier du dernier genre") << 4 << 1 << 40 << 2 << 4 << 1 << 6;
    // Enter changes no row and starts no timer.
    QTest::newRow("entree") << 1 << 0 << 13 << 0 << 1 << 0 << 7;
}

void TstListes::navigation() {
    QFETCH(int, genre);
    QFETCH(int, espece);
    QFETCH(int, touche);
    QFETCH(int, minuterie);
    QFETCH(int, genre_apres);
    QFETCH(int, espece_apres);
    QFETCH(qint32, plante_apres);
    Banc b;
    b.demarrer();
    choisir_genre(b.etat, 0, genre);
    if (espece >= 0) choisir_espece(b.etat, 0, espece);
    // cpt_auto is set non-zero to check that a key press clears it.
    b.etat.cpt_auto = 3;
    liste_esp_KeyDown(b.etat, 0, touche);
    QCOMPARE(b.etat.cpt_auto, qint16(0));
    QCOMPARE(b.etat.prec_timer.isActive(), minuterie == 1);
    QCOMPARE(b.etat.suiv_timer.isActive(), minuterie == 2);
    // The timer handlers are called directly rather than waited on; each must stop its own timer,
    // as the next checks show.
    if (b.etat.prec_timer.isActive()) prec_timer_Timer(b.etat);
    if (b.etat.suiv_timer.isActive()) suiv_timer_Timer(b.etat);
    QVERIFY(!b.etat.prec_timer.isActive());
    QVERIFY(!b.etat.suiv_timer.isActive());
    QCOMPARE(b.etat.panneau.liste_gen[0].index(), genre_apres);
    QCOMPARE(b.etat.panneau.liste_esp[0].index(), espece_apres);
    QCOMPARE(b.etat.esp_cour, plante_apres);
    QCOMPARE(b.etat.rec_esp.num_fiche, jeu::num_fiche(plante_apres));
}

void TstListes::page_du_pas() {
    Banc b;
    b.demarrer();
    // The selection page shown, with every plant selected.
    b.marquer({1, 2, 3, 4, 5, 6, 7, 8});
    b.etat.panneau.liste = {false, true, false};
    b.etat.panneau.liste_gen[1].ajouter("Ageratum", 1002);
    b.etat.panneau.liste_gen[1].ajouter("Begonia", 3003);
    // Page 1's row 1 is Begonia, whose first listed plant is 7.
    choisir_genre(b.etat, 1, 1);
    QCOMPARE(b.etat.esp_cour, 7);
    // With page 1 shown, prec_timer steps page 1's genus list back to Ageratum (plant 5) and
    // leaves page 0's genus row at 0.
    prec_timer_Timer(b.etat);
    QCOMPARE(b.etat.panneau.liste_gen[1].index(), 0);
    QCOMPARE(b.etat.esp_cour, 5);
    QCOMPARE(b.etat.panneau.liste_gen[0].index(), 0);
    suiv_timer_Timer(b.etat);
    QCOMPARE(b.etat.panneau.liste_gen[1].index(), 1);
    QCOMPARE(b.etat.esp_cour, 7);
    QCOMPARE(b.etat.panneau.liste_gen[0].index(), 0);

    // A series shown: its page steps.
    b.etat.page_liste = 2;
    b.etat.panneau.liste = {false, false, true};
    // Only plants 4 and 6 are in the series: Celosia 6001 holds plant 4, and of Zinnia's plants 6
    // and 8 only 6 qualifies.
    b.etat.serie_marq[4] = -1;
    b.etat.serie_marq[6] = -1;
    b.etat.panneau.liste_gen[2].ajouter("Celosia", 6001);
    b.etat.panneau.liste_gen[2].ajouter("Zinnia", 7002);
    choisir_genre(b.etat, 2, 0);
    // Stepping from Celosia to Zinnia loads plant 6 and leaves page 1's row at 1.
    suiv_timer_Timer(b.etat);
    QCOMPARE(b.etat.panneau.liste_gen[2].index(), 1);
    QCOMPARE(b.etat.esp_cour, 6);
    QCOMPARE(b.etat.panneau.liste_gen[1].index(), 1);
}

void TstListes::aides() {
    Banc b;
    // An argument of 0 sets the Shift+Click help line and refreshes the sheet zone.
    liste_esp_MouseMove(b.etat, 0);
    QCOMPARE(b.etat.fiche.messag, QStringLiteral("Maj+Clic Ajoute à la Sélection"));
    QVERIFY(b.ihm.rafraichis.contains(qMakePair(Zone::Fiche, -1)));
    // Any other value, 1 here and 2 below, clears the message.
    liste_esp_MouseMove(b.etat, 1);
    QCOMPARE(b.etat.fiche.messag, QString());
    liste_esp_MouseMove(b.etat, 0);
    liste_esp_MouseMove(b.etat, 2);
    QCOMPARE(b.etat.fiche.messag, QString());
    // A move over the genus list of any of the three pages clears a message set just before.
    for (int p = 0; p < 3; ++p) {
        liste_esp_MouseMove(b.etat, 0);
        liste_gen_MouseMove(b.etat, p);
        QCOMPARE(b.etat.fiche.messag, QString());
    }
}

// QTEST_GUILESS_MAIN builds only a QCoreApplication, so no widget exists and the timer handlers
// are called by hand.
QTEST_GUILESS_MAIN(TstListes)
#include "tst_listes.moc"
