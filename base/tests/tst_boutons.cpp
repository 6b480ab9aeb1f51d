// The sheet's button bar: pages, boxes, add and remove, previous and next.
#include "jeu_listes.h"

#include "boutons.h"
#include "listes.h"

#include <QtTest>

using jeu::Banc;
using jeu::numeros;
using jeu::textes;

// Each slot builds its own Banc and drives exec_bout_fich with an action number and a shift state,
// or the key and mouse handlers around it. It then checks the Etat fields together with the focus
// and refresh calls that b.ihm records.
class TstBoutons : public QObject {
    Q_OBJECT

  private slots:
    void liste_et_selection_data();
    void liste_et_selection();
    void photo_et_observations();
    void precedent_suivant();
    void ajout();
    void ajout_deja_selectionnee();
    void ajout_base_entiere();
    void effacement_data();
    void effacement();
    void effacement_sans_espece();
    void effacement_autre_page();
    void touches_et_souris();
};

// Two rows give the list page the sheet starts from and must come back to: 0 for the full list and
// 2 for a series.
void TstBoutons::liste_et_selection_data() {
    QTest::addColumn<int>("page_liste");
    QTest::newRow("liste complete") << 0;
    QTest::newRow("serie") << 2;
}

void TstBoutons::liste_et_selection() {
    QFETCH(int, page_liste);
    Banc b;
    Etat& e = b.etat;
    e.page_liste = qint16(page_liste);
    // Of the three page flags, only the one for page_liste is set, as it would be while that page
    // is shown.
    e.panneau.liste = {page_liste == 0, false, page_liste == 2};
    e.panneau.Box_photo = true;
    e.panneau.box_obs = true;
    // Action 3 moves to page 1, the selection, from whichever list page was shown, and closes both
    // the photo box and the observation box.
    exec_bout_fich(e, 3, 0);
    QCOMPARE(e.page_fich, qint16(1));
    QVERIFY(e.panneau.liste[1]);
    QVERIFY(!e.panneau.liste[size_t(page_liste)]);
    QVERIFY(!e.panneau.Box_photo);
    QVERIFY(!e.panneau.box_obs);
    // On page 1, button 4 (the add) is switched off and button 5 is switched on; action 2 below
    // swaps them back.
    QVERIFY(!e.fiche.bout1_actif[4]);
    QVERIFY(e.fiche.bout1_actif[5]);
    // The focus is given once, to the list of page 1, and both the panel and the sheet are
    // refreshed with -1 as the item.
    QCOMPARE(b.ihm.focus, QList<int>{1});
    QVERIFY(b.ihm.rafraichis.contains(qMakePair(Zone::Panneau, -1)));
    QVERIFY(b.ihm.rafraichis.contains(qMakePair(Zone::Fiche, -1)));

    // The boxes are opened again so that the return trip must close them too.
    e.panneau.Box_photo = true;
    e.panneau.box_obs = true;
    // Clearing the records makes the focus check below count only what action 2 does.
    b.ihm.oublier();
    exec_bout_fich(e, 2, 0);
    // Action 2 goes back to page_liste, 0 or 2, and not always to the full list.
    QCOMPARE(e.page_fich, qint16(page_liste));
    QVERIFY(e.panneau.liste[size_t(page_liste)]);
    QVERIFY(!e.panneau.liste[1]);
    QVERIFY(!e.panneau.Box_photo);
    QVERIFY(!e.panneau.box_obs);
    QVERIFY(e.fiche.bout1_actif[4]);
    QVERIFY(!e.fiche.bout1_actif[5]);
    QCOMPARE(b.ihm.focus, QList<int>{page_liste});
}

// Action 6 opens the photo box at the first photo and action 7 swaps it for the observation box.
void TstBoutons::photo_et_observations() {
    Banc b;
    Etat& e = b.etat;
    b.demarrer();
    e.photo_cour = 3;
    exec_bout_fich(e, 6, 0);
    // photo_cour is set to 3 first so that the reset to 1 shows.
    QCOMPARE(e.photo_cour, 1);
    QVERIFY(e.panneau.Box_photo);
    QCOMPARE(b.ihm.focus, QList<int>{0});
    exec_bout_fich(e, 7, 0);
    QVERIFY(!e.panneau.Box_photo);
    QVERIFY(e.panneau.box_obs);
    // Pages are left as they are.
    QCOMPARE(e.panneau.liste, (std::array<bool, 3>{true, false, false}));
    // An unknown action only gives the focus back.
    b.ihm.oublier();
    // Action 9 does nothing else here: the focus goes back to list 0 and the observation box stays
    // open.
    exec_bout_fich(e, 9, 0);
    QCOMPARE(b.ihm.focus, QList<int>{0});
    QVERIFY(e.panneau.box_obs);
}

// Action 1 steps to the next species in the genus shown and action 0 to the previous one. Past
// either end of the genus they arm a timer instead, and the timer handler moves to the
// neighbouring genus.
void TstBoutons::precedent_suivant() {
    Banc b;
    Etat& e = b.etat;
    b.demarrer();
    // Genus 1 of the full list is Begonia, listed elatior (7), rex (2), semperflorens (1), so
    // plant 7 is current before the first step.
    choisir_genre(e, 0, 1);
    b.ihm.oublier();
    exec_bout_fich(e, 1, 0);
    QCOMPARE(e.panneau.liste_esp[0].index(), 1);
    QCOMPARE(e.esp_cour, 2);
    QVERIFY(!b.ihm.focus.isEmpty());
    // Focus may be given more than once, but every call must go to list 0.
    QCOMPARE(b.ihm.focus.count(0), b.ihm.focus.size());
    exec_bout_fich(e, 0, 0);
    QCOMPARE(e.esp_cour, 7);
    // Going from index 1 back to index 0 stays inside the genus, so no timer is armed.
    QVERIFY(!e.prec_timer.isActive());
    // On the first species the step to the previous genus is armed.
    exec_bout_fich(e, 0, 0);
    QVERIFY(e.prec_timer.isActive());
    // The handler is called directly, as the timer would call it; it lands on genus 0 with plant 5
    // current.
    prec_timer_Timer(e);
    QCOMPARE(e.panneau.liste_gen[0].index(), 0);
    QCOMPARE(e.esp_cour, 5);
    // The keys go to the page shown.
    b.marquer({1, 2});
    // remp_liste_sel builds page 1 from the marks and shows it; rex (2) sorts before semperflorens
    // (1) in its species list.
    e.recherche->remp_liste_sel(e);
    QCOMPARE(e.page_fich, qint16(1));
    QCOMPARE(numeros(e.panneau.liste_esp[1]), (QList<qint32>{2, 1}));
    b.ihm.oublier();
    exec_bout_fich(e, 1, 0);
    QCOMPARE(e.panneau.liste_esp[1].index(), 1);
    QCOMPARE(e.esp_cour, 1);
    // The focus now goes to list 1, the page shown.
    QCOMPARE(b.ihm.focus.count(1), b.ihm.focus.size());
    exec_bout_fich(e, 1, 0);
    // Plant 1 is the last species on page 1, so the next step arms suiv_timer.
    QVERIFY(e.suiv_timer.isActive());
    // Last species of the last genus of the page: nothing.
    suiv_timer_Timer(e);
    QCOMPARE(e.esp_cour, 1);
    QCOMPARE(e.panneau.liste_esp[1].index(), 1);
}

// Action 4 marks the current plant, raises nb_sel, writes the count into aff1 and sets sel_manu.
// It also adds the plant's genus to the genus list of page 1, which stays sorted and holds no
// duplicates.
void TstBoutons::ajout() {
    Banc b;
    Etat& e = b.etat;
    b.demarrer();
    choisir_genre(e, 0, 1);
    b.ihm.oublier();
    exec_bout_fich(e, 4, 0);
    // marques() lists the marked plant numbers in ascending order, as the later {1, 5, 7} check
    // shows after marking 7, 1, 5.
    QCOMPARE(b.marques(), QList<int>{7});
    QCOMPARE(e.nb_sel, qint16(1));
    QCOMPARE(e.sel_manu, qint16(1));
    QCOMPARE(e.panneau.aff1, QStringLiteral("1"));
    QCOMPARE(textes(e.panneau.liste_gen[1]), QStringList{"Begonia"});
    QCOMPARE(numeros(e.panneau.liste_gen[1]), QList<qint32>{3003});
    QCOMPARE(b.ihm.focus, QList<int>{0});
    // A second plant of the same genus: no second entry; another genus: sorted in.
    choisir_espece(e, 0, 2);
    exec_bout_fich(e, 4, 0);
    choisir_genre(e, 0, 0);
    exec_bout_fich(e, 4, 0);
    QCOMPARE(b.marques(), (QList<int>{1, 5, 7}));
    QCOMPARE(e.nb_sel, qint16(3));
    QCOMPARE(e.panneau.aff1, QStringLiteral("3"));
    QCOMPARE(textes(e.panneau.liste_gen[1]), (QStringList{"Ageratum", "Begonia"}));
    // The species list of the selection page is not refreshed by an add.
    QCOMPARE(e.panneau.liste_esp[1].nombre(), 0);
}

// After demarrer, plant 5 is the current plant and is already marked here, so the add changes
// nothing: no new mark, no change to the count and no genus entry on page 1.
void TstBoutons::ajout_deja_selectionnee() {
    Banc b;
    Etat& e = b.etat;
    b.demarrer();
    b.marquer({5});
    e.nb_sel = 1;
    // aff1 holds "5" rather than the count 1, so any rewrite by the add would show.
    e.panneau.aff1 = QStringLiteral("5");
    exec_bout_fich(e, 4, 0);
    QCOMPARE(b.marques(), QList<int>{5});
    QCOMPARE(e.nb_sel, qint16(1));
    QCOMPARE(e.panneau.aff1, QStringLiteral("5"));
    QCOMPARE(e.panneau.liste_gen[1].nombre(), 0);
}

// With shift 3, the add marks every plant of the base (8 in this data set) and then shows page 1,
// as action 3 does.
void TstBoutons::ajout_base_entiere() {
    Banc b;
    Etat& e = b.etat;
    b.demarrer();
    // sel[0][0] is set beforehand to show that marking the whole base leaves row 0 as it was.
    e.sel[0][0] = 5;
    b.ihm.oublier();
    exec_bout_fich(e, 4, 3);
    QCOMPARE(b.marques(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    QCOMPARE(e.sel[0][0], qint16(5));
    QCOMPARE(e.nb_sel, qint16(8));
    QCOMPARE(e.sel_manu, qint16(1));
    QCOMPARE(e.panneau.aff1, QStringLiteral("8"));
    QCOMPARE(textes(e.panneau.liste_gen[1]), (QStringList{"Ageratum", "Begonia", "Celosia", "Zinnia"}));
    QCOMPARE(e.page_fich, qint16(1));
    QVERIFY(e.panneau.liste[1]);
    QVERIFY(!e.panneau.liste[0]);
    QVERIFY(e.fiche.bout1_actif[5]);
    QCOMPARE(b.ihm.focus.last(), 1);
}

// Each row gives the marks to set, the value for op1[3] and the genus and species indices chosen
// on page 1. It also gives what page 1, the current plant, the marks and the count must be after
// action 5.
void TstBoutons::effacement_data() {
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<int>("inverser");
    QTest::addColumn<int>("genre");
    QTest::addColumn<int>("espece");
    QTest::addColumn<QStringList>("genres_apres");
    QTest::addColumn<int>("genre_apres");
    QTest::addColumn<QList<qint32>>("especes_apres");
    QTest::addColumn<int>("espece_apres");
    QTest::addColumn<qint32>("plante_apres");
    QTest::addColumn<QList<int>>("marques_apres");
    QTest::addColumn<int>("nb_sel_apres");

    // Page 1 with plants 3 (Ageratum), 4 (Celosia), 6 (Zinnia).
    const QList<int> trois{3, 4, 6};
    // Removing Celosia (4), the only species of genus 1, drops that genus; genus 0, Ageratum,
    // becomes the chosen one, with plant 3 current.
    QTest::newRow("seule espece d'un genre") << trois << 0 << 1 << 0 << QStringList{"Ageratum", "Zinnia"} << 0
                                             << QList<qint32>{3} << 0 << 3 << QList<int>{3, 6} << 2;
    // Removing the first genus moves Celosia up to index 0 and makes plant 4 current.
    QTest::newRow("seule espece du premier genre")
        << trois << 0 << 0 << 0 << QStringList{"Celosia", "Zinnia"} << 0 << QList<qint32>{4} << 0 << 4
        << QList<int>{4, 6} << 2;
    // Removing the last mark empties both lists and sets both indices to -1, while plant 6 stays
    // the current plant.
    QTest::newRow("derniere du dernier genre") << QList<int>{6} << 0 << 0 << 0 << QStringList{} << -1
                                               << QList<qint32>{} << -1 << 6 << QList<int>{} << 0;
    // Begonia on page 1: elatior (7), rex (2), semperflorens (1).
    QTest::newRow("troisieme") << QList<int>{1, 2, 7} << 0 << 0 << 2 << QStringList{"Begonia"} << 0
                               << QList<qint32>{7, 2} << 1 << 2 << QList<int>{2, 7} << 2;
    // Removing elatior (7) at index 0 leaves rex at index 0 and current. In the row above,
    // removing semperflorens at index 2 leaves index 1, which is rex again.
    QTest::newRow("premiere") << QList<int>{1, 2, 7} << 0 << 0 << 0 << QStringList{"Begonia"} << 0
                              << QList<qint32>{2, 1} << 0 << 2 << QList<int>{1, 2} << 2;
    // Inverser: page 1 lists 1, 2, 4, 6, 7, 8; the mark of 2 stays 0.
    QTest::newRow("inverser") << QList<int>{3, 5} << 1 << 0 << 1
                              << QStringList{"Begonia", "Celosia", "Zinnia"} << 0 << QList<qint32>{7, 1} << 0
                              << 7 << QList<int>{3, 5} << 5;
}

// After action 5, the plant chosen on page 1 is unmarked and taken out of the lists, and the
// species record of the new current plant is loaded.
void TstBoutons::effacement() {
    QFETCH(QList<int>, selection);
    QFETCH(int, inverser);
    QFETCH(int, genre);
    QFETCH(int, espece);
    QFETCH(QStringList, genres_apres);
    QFETCH(int, genre_apres);
    QFETCH(QList<qint32>, especes_apres);
    QFETCH(int, espece_apres);
    QFETCH(qint32, plante_apres);
    QFETCH(QList<int>, marques_apres);
    QFETCH(int, nb_sel_apres);
    Banc b;
    Etat& e = b.etat;
    b.demarrer();
    b.marquer(selection);
    // op1[3] is set before remp_liste_sel because the page is built with it, as the inverser row
    // shows.
    e.op1[3] = qint16(inverser);
    e.recherche->remp_liste_sel(e);
    choisir_genre(e, 1, genre);
    choisir_espece(e, 1, espece);
    // sel_manu is cleared so that the check that action 5 sets it back to 1 proves something.
    e.sel_manu = 0;
    b.ihm.oublier();
    exec_bout_fich(e, 5, 0);
    QCOMPARE(textes(e.panneau.liste_gen[1]), genres_apres);
    QCOMPARE(e.panneau.liste_gen[1].index(), genre_apres);
    QCOMPARE(numeros(e.panneau.liste_esp[1]), especes_apres);
    QCOMPARE(e.panneau.liste_esp[1].index(), espece_apres);
    QCOMPARE(e.esp_cour, plante_apres);
    // The loaded record must be that of the new current plant; the two are compared through the
    // sheet number.
    QCOMPARE(e.rec_esp.num_fiche, jeu::num_fiche(plante_apres));
    QCOMPARE(b.marques(), marques_apres);
    QCOMPARE(e.nb_sel, qint16(nb_sel_apres));
    QCOMPARE(e.panneau.aff1, QString::number(nb_sel_apres));
    QCOMPARE(e.sel_manu, qint16(1));
    QCOMPARE(b.ihm.focus.last(), 1);
}

// With no species selected on page 1, action 5 leaves everything alone: the marks, the count and
// sel_manu are unchanged, and there is no focus and no refresh.
void TstBoutons::effacement_sans_espece() {
    Banc b;
    Etat& e = b.etat;
    b.demarrer();
    b.marquer({1, 2});
    e.recherche->remp_liste_sel(e);
    e.panneau.liste_esp[1].fixer_index(-1);
    e.sel_manu = 0;
    b.ihm.oublier();
    exec_bout_fich(e, 5, 0);
    QCOMPARE(b.marques(), (QList<int>{1, 2}));
    QCOMPARE(e.nb_sel, qint16(2));
    QCOMPARE(e.sel_manu, qint16(0));
    QCOMPARE(e.panneau.liste_esp[1].nombre(), 2);
    QCOMPARE(b.ihm.focus, QList<int>{});
    QCOMPARE(b.ihm.rafraichis.size(), 0);
}

// Action 5 removes the species selected on page 1, even when the current plant was chosen on
// another page.
void TstBoutons::effacement_autre_page() {
    Banc b;
    Etat& e = b.etat;
    b.demarrer();
    b.marquer({1, 2});
    e.recherche->remp_liste_sel(e);
    // After remp_liste_sel, the first species of page 1, rex (2), is current.
    QCOMPARE(e.esp_cour, 2);
    // Back to the full list, plant 5 chosen there, then the selection page
    // again: rex (2) is still the species selected on it.
    exec_bout_fich(e, 2, 0);
    QCOMPARE(e.esp_cour, 2);
    choisir_genre(e, 0, 0);
    QCOMPARE(e.esp_cour, 5);
    exec_bout_fich(e, 3, 0);
    QCOMPARE(e.panneau.liste_esp[1].index(), 0);
    exec_bout_fich(e, 5, 0);
    // The plant taken off the page is the one unmarked.
    QCOMPARE(b.marques(), QList<int>{1});
    QCOMPARE(e.nb_sel, qint16(1));
    QCOMPARE(numeros(e.panneau.liste_esp[1]), QList<qint32>{1});
    QCOMPARE(e.esp_cour, 1);
}

// bout1_KeyPress takes the button index and a character. bout1_MouseDown takes the button index,
// the mouse button and the shift state. Both set cpt_auto to 0.
void TstBoutons::touches_et_souris() {
    Banc b;
    Etat& e = b.etat;
    b.demarrer();
    // A character key on "Ajout." is shift 0: only the current plant.
    e.cpt_auto = 2;
    bout1_KeyPress(e, 4, ' ');
    QCOMPARE(e.cpt_auto, qint16(0));
    QCOMPARE(b.marques(), QList<int>{5});
    // A press with Shift+Ctrl selects the whole base.
    e.cpt_auto = 2;
    bout1_MouseDown(e, 4, 1, 3);
    QCOMPARE(e.cpt_auto, qint16(0));
    QCOMPARE(e.nb_sel, qint16(8));
    QCOMPARE(e.page_fich, qint16(1));
    // "Ajout." is now disabled and takes no press.
    QVERIFY(!e.fiche.bout1_actif[4]);
    // The marks and the count are cleared so that a press that got through would show as a new
    // mark.
    b.marquer({});
    e.nb_sel = 0;
    bout1_KeyPress(e, 4, ' ');
    bout1_MouseDown(e, 4, 1, 0);
    QCOMPARE(b.marques(), QList<int>{});
    QCOMPARE(e.nb_sel, qint16(0));
    // Any mouse button acts.
    bout1_MouseDown(e, 2, 2, 0);
    // Page 0 is shown again with its flag set.
    QCOMPARE(e.page_fich, qint16(0));
    QVERIFY(e.panneau.liste[0]);
    // Button 8 and button -1 leave the page as it was.
    bout1_MouseDown(e, 8, 1, 0);
    bout1_KeyPress(e, -1, ' ');
    QCOMPARE(e.page_fich, qint16(0));
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, with no widgets.
QTEST_GUILESS_MAIN(TstBoutons)
#include "tst_boutons.moc"
