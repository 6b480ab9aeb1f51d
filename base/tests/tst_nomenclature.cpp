// Switching the nomenclature from the dispatcher: page 0 and the genus
// positions are rebuilt under the new names.
#include "jeu_listes.h"
#include "menus.h"

#include <QTest>

class TstNomenclature : public QObject {
    Q_OBJECT

  private slots:
    void changement() {
        jeu::Banc b;
        // Nomenclature 2: the Begonias become "Begonia" and "Gruelia", the others one genus "Flores".
        jeu::ecrire_fichier(b.hote("jeu.gn2"), "\"Gruelia\",4,2\r\n\"Begonia\",1,1\r\n\"Flores\",2,2\r\n"
                                               "\"Abelia\",6,3\r\n");
        const QList<jeu::Espece> en2 = {
            {"Begonia semperflorens", 1, 1}, {"Flores alba", 5, 2}, {"Flores rubra", 3, 2},
            {"Gruelia rex", 2, 3},           {"Gruelia elatior", 7, 3}, {"Abelia argentea", 4, 0},
            {"Abelia elegans", 6, 0},        {"Abelia angustifolia", 8, 0},
        };
        jeu::ecrire_fichier(b.hote("jeu.en2"), jeu::en_octets(en2));
        b.demarrer();
        b.etat.menu4_coche[4] = true;
        b.marquer({1, 2});
        b.etat.nb_sel = 2;
        exec_menu(b.etat, 4, 2);

        QCOMPARE(int(b.etat.nomencl), 2);
        QCOMPARE(jeu::textes(b.etat.panneau.liste_gen[0]), (QStringList{"Abelia", "Begonia", "Flores", "Gruelia"}));
        QCOMPARE(b.etat.panneau.liste_gen[0].numero(3), 4002);
        // Genus positions under the new names.
        QCOMPARE(int(b.etat.sel[4][1]), 0);
        QCOMPARE(int(b.etat.sel[1][1]), 1);
        QCOMPARE(int(b.etat.sel[3][1]), 2);
        QCOMPARE(int(b.etat.sel[7][1]), 3);
        // The first plant under the new order is current.
        QCOMPARE(jeu::textes(b.etat.panneau.liste_esp[0]),
                 (QStringList{"Abelia angustifolia", "Abelia argentea", "Abelia elegans"}));
        QCOMPARE(int(b.etat.esp_cour), 8);
        // "&Annulation" ran, and the full list is shown.
        QCOMPARE(b.marques(), QList<int>{});
        QCOMPARE(int(b.etat.nb_sel), 0);
        QCOMPARE(b.etat.panneau.aff1, QString("0"));
        QCOMPARE(int(b.etat.page_fich), 0);
        QVERIFY(b.etat.panneau.liste[0] && !b.etat.panneau.liste[1]);
        QVERIFY(b.etat.menu4_coche[2] && !b.etat.menu4_coche[1] && !b.etat.menu4_coche[3]);
        QVERIFY(b.etat.menu4_coche[4]);

        // Choosing it again changes nothing.
        b.etat.esp_cour = 5;
        exec_menu(b.etat, 4, 2);
        QCOMPARE(int(b.etat.esp_cour), 5);
    }
};

QTEST_GUILESS_MAIN(TstNomenclature)
#include "tst_nomenclature.moc"
