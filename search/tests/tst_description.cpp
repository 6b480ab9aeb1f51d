// The search in words, the buttons of the "Question ..." dialog with and
// without "Base entière", the start of a search when the progress window is
// drawn, and the message window; the dispatcher's roads through them.
#include "../../base/tests/jeu_listes.h"
#include "description.h"
#include "etat_recherche.h"
#include "ihm_recherche_note.h"
#include "impression_sel.h"
#include "menus.h"
#include "messages.h"
#include "selection.h"

#include <QtTest>

namespace {

using Lignes = QStringList;

} // namespace

class TstDescription : public QObject {
    Q_OBJECT

    // Labels: "Titre c" and "c.v" for values 1..4; criterion 24 has no
    // label for value 3.
    static void libelles(Etat& e) {
        for (int c = 1; c <= 30; ++c) {
            e.lib_crit[size_t(c)][0] = QStringLiteral("Titre %1").arg(c);
            for (int v = 1; v <= 4; ++v)
                e.lib_crit[size_t(c)][size_t(v)] = QStringLiteral("%1.%2").arg(c).arg(v);
        }
        e.lib_crit[24][3].clear();
    }

  private slots:
    void lignes_data() {
        QTest::addColumn<int>("options"); // 1 "Texte", 2 "Multicritère", added
        QTest::addColumn<bool>("garder");
        QTest::addColumn<int>("sel_manu");
        QTest::addColumn<bool>("champs");
        QTest::addColumn<Lignes>("attendu");
        const Lignes criteres{"Titre 3 = 3.2", "Titre 17 = 9", "Titre 24 = 24.1",
                              "--- ou 3",      "--- ou 24.4",  "Titre 30 = 30.2"};
        const Lignes textes{"Genre commence par Ros", "Cultivar commence par  ",
                            "Observation N°2 contient été"};
        QTest::newRow("rien de coché") << 0 << false << 0 << true << Lignes{};
        QTest::newRow("multicritère") << 2 << false << 0 << true << criteres;
        QTest::newRow("texte") << 1 << false << 0 << true << textes;
        QTest::newRow("texte et multicritère")
            << 3 << false << 0 << true << textes + Lignes{"--- Combiné avec .... "} + criteres;
        QTest::newRow("texte sans champ et multicritère")
            << 3 << false << 0 << false << Lignes{"--- Combiné avec .... "} + criteres;
        QTest::newRow("multicritère ouvert sur une sélection à la main")
            << 2 << false << -1 << true << criteres;
        QTest::newRow("sélection à la main")
            << 3 << false << 1 << true << Lignes{"Sélection personnalisée ..."};
        QTest::newRow("garder sélection") << 2 << true << 0 << true << Lignes{"Sélection personnalisée ..."};
    }
    // Criterion 3 at value 2, criterion 17 at value 9 (no label: its
    // number), criterion 24 with values 1, 3 (no label) and 4, criterion 30
    // with value 2.
    void lignes() {
        QFETCH(int, options);
        QFETCH(bool, garder);
        QFETCH(int, sel_manu);
        QFETCH(bool, champs);
        QFETCH(Lignes, attendu);
        jeu::Banc b;
        Etat& e = b.etat;
        libelles(e);
        e.crit_val[3] = 2;
        e.crit_val[17] = 9;
        e.crit_multi[24][1] = e.crit_multi[24][3] = e.crit_multi[24][4] = 1;
        e.crit_multi[30][2] = 1;
        if (champs) {
            ChampsTexte& t = etat_rech(e).textes;
            t.vgen = QStringLiteral("Ros");
            t.vvar = QStringLiteral(" ");
            t.lobs[2] = QStringLiteral("été");
        }
        e.garder_sel = garder;
        e.sel_manu = qint16(sel_manu);
        b.marquer({1, 2});
        for (int i = 1; i <= 8; ++i)
            e.sel[size_t(i)][2] = i >= 7 ? -1 : 0;
        e.op1[0] = options & 1 ? 1 : 0;
        e.op1[1] = options & 2 ? 1 : 0;
        aff_crit(e);
        const EtatRecherche& r = etat_rech(e);
        QCOMPARE(r.liste_crit, attendu);
        QCOMPARE(r.liste_ope_sav, attendu);
        // Describing leaves the selection as the page shows it, also with
        // "Texte" ticked (the last text result is plants 7 and 8).
        QCOMPARE(b.marques(), (QList<int>{1, 2}));
    }

    // Ticking a box from code rebuilds the description, once per change.
    void cases_du_dialogue() {
        jeu::Banc b;
        Etat& e = b.etat;
        IhmRechercheNote ihm;
        ihm.installer(e);
        libelles(e);
        e.crit_val[1] = 4;
        cocher_op1(e, 1, 1);
        QCOMPARE(etat_rech(e).liste_crit, Lignes{"Titre 1 = 1.4"});
        ihm.appels.clear();
        cocher_op1(e, 1, 1);
        QVERIFY(ihm.appels.isEmpty());
        cocher_op1(e, 1, 0);
        QCOMPARE(etat_rech(e).liste_crit, Lignes{});
        cocher_op1(e, 7, 1);
        QCOMPARE(e.op1, (std::array<qint16, 4>{0, 0, 0, 0}));
    }

    void boutons_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("Cherche") << 0;
        QTest::newRow("Annule") << 1;
        QTest::newRow("Multicritère ...") << 2;
    }
    void boutons() {
        QFETCH(int, index);
        jeu::Banc b;
        Etat& e = b.etat;
        IhmRechercheNote ihm;
        ihm.installer(e);
        f_crit_bout_Click(e, index);
        QCOMPARE(int(e.dial_ret), index);
        QCOMPARE(ihm.appels, QStringList{QStringLiteral("cacher %1").arg(int(Dialogue::f_crit))});
    }

    // Any button with "Base entière" ticked: the whole base is selected,
    // the box unticked and the selection page rebuilt from the marks; the
    // dispatcher then does nothing more, whichever options are ticked.
    void base_entiere_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("options");
        QTest::newRow("Cherche") << 0 << false;
        QTest::newRow("Cherche, texte et multicritère cochés") << 0 << true;
        QTest::newRow("Annule") << 1 << true;
        QTest::newRow("Multicritère ...") << 2 << false;
    }
    void base_entiere() {
        QFETCH(int, index);
        QFETCH(bool, options);
        jeu::Banc b;
        b.demarrer();
        Etat& e = b.etat;
        IhmRechercheNote ihm;
        ihm.installer(e);
        libelles(e);
        e.base_entiere_visible = true;
        e.op1[0] = e.op1[1] = options ? 1 : 0;
        e.crit_val[1] = 1;
        e.sel_manu = -1;
        b.marquer({3});
        ihm.actions[Dialogue::f_crit] << [&](Etat& et) {
            cocher_op1(et, 2, 1);
            f_crit_bout_Click(et, index);
        };
        exec_menu(e, 2, 8);
        QCOMPARE(b.marques(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        QCOMPARE(int(e.op1[2]), 0);
        QCOMPARE(int(e.op1[0]), options ? 1 : 0);
        QCOMPARE(int(e.nb_sel), 8);
        QCOMPARE(e.panneau.aff1, QString("8"));
        QCOMPARE(e.panneau.liste_gen[1].nombre(), 4);
        QVERIFY(e.panneau.liste[1]);
        QCOMPARE(int(e.dial_ret), int(REP_CRIT_BASE_ENTIERE));
        // No search, no progress window, no deferred command; sel_manu as it was.
        QCOMPARE(ihm.mess_montre, 0);
        QVERIFY(!e.ztimer.isActive());
        QCOMPARE(int(e.sel_manu), -1);
        QVERIFY(ihm.visibles.isEmpty());
    }

    void debut_de_recherche() {
        jeu::Banc b;
        Etat& e = b.etat;
        // Without "&Garder sélection": the selection no longer counts as
        // made by hand; memo1.tmp is not written.
        e.sel_manu = 1;
        f_mess_Form_Paint(e);
        QCOMPARE(int(e.sel_manu), 0);
        QVERIFY(!QFile::exists(b.hote("memo1.tmp")));
        // With it: the marks before the search are kept, sel_manu stays.
        e.garder_sel = true;
        e.sel_manu = -1;
        b.marquer({2, 8});
        f_mess_Form_Paint(e);
        QCOMPARE(int(e.sel_manu), -1);
        QFile f(b.hote("memo1.tmp"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray(" 0 \r\n-1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n-1 \r\n"));
    }

    // The road of a multicriteria search through the dispatcher: the window
    // answers "Question ...", the "Question ..." dialog opens 10 ms later
    // with "Multicritère" ticked and answers "Cherche"; the progress window
    // is drawn before the search and hidden after the page is rebuilt.
    void route_par_question() {
        jeu::Banc b;
        b.demarrer();
        Etat& e = b.etat;
        IhmRechercheNote ihm;
        ihm.installer(e);
        libelles(e);
        e.nom_base = QStringLiteral("jeu");
        e.ndx_deb[2] = 1;
        // Index: criterion 2, value 1 for plants 1, 4 and 6.
        QByteArray ndx(6000 * 2, '\0');
        for (int i : {1, 4, 6})
            ndx[2 * (i - 1)] = 1;
        jeu::ecrire_fichier(b.hote("jeu.ndx"), ndx);
        e.sel_manu = 1;
        QStringList vus;
        ihm.actions[Dialogue::f_rech] << [&](Etat& et) {
            et.crit_val[2] = 1;
            et.dial_ret = 4;
        };
        ihm.actions[Dialogue::f_crit] << [&](Etat& et) {
            aff_crit(et);
            vus = etat_rech(et).liste_crit;
            f_crit_bout_Click(et, 0);
        };
        QObject::connect(&e.ztimer, &QTimer::timeout, &e.ztimer, [&] { ztimer_Timer(e); });
        exec_menu(e, 2, 6);
        QCOMPARE(int(e.op1[1]), 1);
        QCOMPARE(e.cmd_diff, QString("quest"));
        QCOMPARE(int(e.sel_manu), -1);
        QTRY_COMPARE_WITH_TIMEOUT(ihm.mess_montre, 1, 2000);
        QCOMPARE(vus, Lignes{"Titre 2 = 2.1"});
        QVERIFY(!ihm.mess_visible);
        const int debut = int(ihm.appels.indexOf("f_mess"));
        QVERIFY(debut > 0);
        QCOMPARE(ihm.appels.mid(debut), (QStringList{"f_mess", "fin f_mess"}));
        QCOMPARE(b.marques(), (QList<int>{1, 4, 6}));
        QCOMPARE(e.panneau.aff1, QString("3"));
        QCOMPARE(int(e.sel_manu), 0);
    }

    // After a search that combined the last text result with a criterion,
    // with "Texte" ticked: a look at "Question ..." (the box unticked and
    // ticked again, then "Annule"), the printing dialog ("Annule") and a save
    // rebuild the description and leave the selection as the page shows it;
    // the file holds that selection beside the text result.
    void description_sans_effet_sur_la_selection() {
        jeu::Banc b;
        b.demarrer();
        Etat& e = b.etat;
        IhmRechercheNote ihm;
        ihm.installer(e);
        libelles(e);
        e.ext_sav = QStringLiteral(".crt");
        e.crit_val[3] = 2;
        e.op1[0] = e.op1[1] = 1;
        etat_rech(e).textes.lobs[1] = QStringLiteral("sol");
        for (int i = 1; i <= 8; ++i)
            e.sel[size_t(i)][2] = i == 2 || i == 5 || i == 7 ? -1 : 0;
        b.marquer({5});
        remp_liste_sel(e);
        QCOMPARE(e.panneau.aff1, QString("1"));
        const Lignes decrite{"Observation N°1 contient sol", "--- Combiné avec .... ", "Titre 3 = 3.2"};

        ihm.actions[Dialogue::f_crit] << [](Etat& et) {
            f_crit_Form_Activate(et);
            cocher_op1(et, 0, 0);
            cocher_op1(et, 0, 1);
            f_crit_bout_Click(et, REP_CRIT_ANNULE);
        };
        exec_menu(e, 2, 8);
        QCOMPARE(etat_rech(e).liste_crit, decrite);
        QCOMPARE(b.marques(), QList<int>{5});

        ihm.actions[Dialogue::f_imp] << [](Etat& et) {
            f_imp_Form_Activate(et);
            f_imp_Command1_Click(et, 0);
        };
        exec_menu(e, 3, 1);
        QCOMPARE(etat_rech(e).Text1, decrite.join("\r\n") + "\r\n");
        QCOMPARE(b.marques(), QList<int>{5});

        exec_menu(e, 12, 1);
        QCOMPARE(b.marques(), QList<int>{5});
        QCOMPARE(int(e.nb_sel), 1);
        QCOMPARE(e.panneau.aff1, QString("1"));
        QFile f(b.hote("1.crt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QList<QByteArray> l = f.readAll().split('\n');
        QCOMPARE(l.size(), 5 + 3 + 228 + 8 + 1);
        const QByteArray blancs(11, ' ');
        QCOMPARE(l.mid(236, 8), (QList<QByteArray>{" 0 " + blancs + " 0 \r", " 0 " + blancs + "-1 \r",
                                                   " 0 " + blancs + " 0 \r", " 0 " + blancs + " 0 \r",
                                                   "-1 " + blancs + "-1 \r", " 0 " + blancs + " 0 \r",
                                                   " 0 " + blancs + "-1 \r", " 0 " + blancs + " 0 \r"}));
    }

    void fenetre_message() {
        jeu::Banc b;
        Etat& e = b.etat;
        IhmRechercheNote ihm;
        ihm.installer(e);
        e.dial_ret = 5;
        f_messag_Command1_Click(e);
        f_messag_Label1_Click(e);
        const QString cacher = QStringLiteral("cacher %1").arg(int(Dialogue::f_messag));
        QCOMPARE(ihm.appels, (QStringList{cacher, cacher}));
        QCOMPARE(int(e.dial_ret), 5);
    }
};

QTEST_GUILESS_MAIN(TstDescription)
#include "tst_description.moc"
