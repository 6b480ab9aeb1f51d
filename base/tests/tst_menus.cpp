// The command dispatcher: which dialog, which answer, which operations.
#include "cote_recherche.h"
#include "disques.h"
#include "donnees.h"
#include "etat.h"
#include "fiche.h"
#include "fichier_rec.h"
#include "ihm.h"
#include "impression_fiche.h"
#include "menus.h"
#include "records.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Records what the dispatcher asks of the search side; each dialog answers
// with the value queued for it.
struct RechercheNote : CoteRecherche {
    // Each call is logged as one text entry in call order, and the tests compare the whole list,
    // so both the wording and the order of these strings matter; dialogs appear by their integer
    // value, such as "montrer 3" for Dialogue::f_rech.
    QStringList appels;
    // One queue of answers per dialog, used first in, first out. operator[] inserts an empty queue
    // for a dialog that has none, so showing it leaves e.dial_ret as it was.
    QMap<Dialogue, QList<qint16>> reponses;
    void montrer(Etat& e, Dialogue d) override {
        appels << QStringLiteral("montrer %1").arg(int(d));
        // An answer is only consumed when one is queued. With none queued, the dispatcher sees
        // whatever dial_ret already held.
        if (!reponses[d].isEmpty()) e.dial_ret = reponses[d].takeFirst();
    }
    void detruire_dialogues_texte(Etat&) override { appels << "detruire"; }
    // The value is also written into e.op1, so a test can read the options after the command, as
    // annulation does with op1[3].
    void cocher_op1(Etat& e, int i, qint16 v) override {
        e.op1[i] = v;
        appels << QStringLiteral("op1 %1=%2").arg(i).arg(v);
    }
    void decocher_op2(Etat&) override { appels << "op2"; }
    void f_mess(Etat&, bool v) override { appels << (v ? "f_mess" : "fin f_mess"); }
    void raz_crit(Etat&) override { appels << "raz_crit"; }
    void rechercher(Etat&, Recherche_ r) override { appels << QStringLiteral("rech %1").arg(int(r)); }
    void remp_liste_sel(Etat&) override { appels << "remp_liste_sel"; }
    void imp_sel(Etat&) override { appels << "imp_sel"; }
    void exporte_selection(Etat&) override { appels << "export"; }
    void ouvre_crit(Etat&, int i) override { appels << QStringLiteral("ouvre %1").arg(i); }
    void sauve_crit(Etat&, int i) override { appels << QStringLiteral("sauve %1").arg(i); }
};

// Records what the dispatcher asks of the user interface: the messages shown, the last prompt with
// its default, each print job's journal, and requests to end or to show the credits.
struct IhmNote : Ihm {
    QStringList messages;
    // Every saisie call returns this text; an empty answer is the "annule" row of the range tests.
    QString reponse;
    QString invite, defaut;
    int impressions = 0;
    // Returned by every imprimer call. fiches_sans_imprimante sets 482 and expects the
    // printer-not-found message.
    int retour = 0;
    bool fin = false;
    int credits = 0;
    void message(const QString& t, int, const QString&) override { messages << t; }
    QString saisie(const QString& i, const QString&, const QString& d) override {
        invite = i;
        defaut = d;
        return reponse;
    }
    // What each print job held.
    QList<QStringList> journaux;
    // Counts the jobs and keeps each job's journal, so the whole content of a multi-sheet job can
    // be compared.
    int imprimer(const plateforme::Impression& doc) override {
        ++impressions;
        journaux << doc.journal();
        return retour;
    }
    void terminer() override { fin = true; }
    void montrer_credits() override { ++credits; }
};

} // namespace

// Drives exec_menu by (menu, item) pairs and checks the calls, dialog answers and state changes
// that each pair produces.
class TstMenus : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    // Builds n plant records in the temporary folder under base name "m". Records are numbered
    // from 1, each with family, genus and species texts carrying its number, plus n empty
    // observation records.
    void base(Etat& e, int n) {
        // The data folder must end in a backslash, because file names such as "m.dat" are appended
        // to it directly.
        e.rep_data = plateforme::Disques::courant().windows(dir_.path()) + "\\";
        e.nom_base = QStringLiteral("m");
        FichierRec f(e.rep_data + "m.dat", t_fiche::LONGUEUR);
        for (int i = 1; i <= n; ++i) {
            t_fiche p;
            p.famille = QStringLiteral("Famille %1").arg(i);
            for (int k = 1; k <= 3; ++k) {
                p.genre[size_t(k)] = QStringLiteral("Genre%1").arg(i);
                p.espece[size_t(k)] = QStringLiteral("espece%1").arg(i);
            }
            p.num_fiche = qint16(i);
            f.ecrire(i, p.ecrire());
        }
        FichierRec o(e.rep_data + "m.obs", t_obs::LONGUEUR);
        for (int i = 1; i <= n; ++i)
            o.ecrire(i, t_obs().ecrire());
        e.nb_esp = qint16(n);
        // Called after nb_esp is set, in the same order question_cherche and annulation use before
        // writing e.sel entries.
        dimensionne_sel(e);
    }

  private slots:
    // Rows give sel_manu before, the answer of the f_rech dialog, and the expected sel_manu and
    // call log. Answer 1 changes nothing. Answer 4 sets sel_manu to -1, checks op1[1] and starts
    // the timer. Answer 0 runs searches 3 and 4 between the wait messages. Answer 7 only sets
    // sel_manu to -1.
    void multicritere_data() {
        QTest::addColumn<int>("sel_manu");
        QTest::addColumn<int>("reponse");
        QTest::addColumn<int>("sel_manu_apres");
        QTest::addColumn<QStringList>("appels");
        QTest::newRow("annule apres edition") << 1 << 1 << 1 << QStringList{"montrer 3"};
        QTest::newRow("question apres edition") << 1 << 4 << -1 << QStringList{"montrer 3", "op1 1=1"};
        QTest::newRow("cherche") << 0 << 0 << 0
                                 << QStringList{"montrer 3", "op1 1=1",        "f_mess",    "rech 3",
                                                "rech 4",    "remp_liste_sel", "fin f_mess"};
        QTest::newRow("autre reponse") << 1 << 7 << -1 << QStringList{"montrer 3"};
    }
    void multicritere() {
        QFETCH(int, sel_manu);
        QFETCH(int, reponse);
        QFETCH(int, sel_manu_apres);
        QFETCH(QStringList, appels);
        Etat e;
        RechercheNote r;
        e.recherche = &r;
        e.sel_manu = qint16(sel_manu);
        r.reponses[Dialogue::f_rech] = {qint16(reponse)};
        exec_menu(e, 2, 6);
        QCOMPARE(r.appels, appels);
        QCOMPARE(int(e.sel_manu), sel_manu_apres);
        // The timer runs only after answer 4, which defers a command.
        QCOMPARE(e.ztimer.isActive(), reponse == 4);
    }

    // Answer 4 defers the "quest" command on a 10 ms timer, and its tick shows f_crit exactly
    // once. From that dialog, answer 2 defers "cherch", which reopens f_rech. An unknown deferred
    // text does nothing.
    void commande_differee() {
        Etat e;
        RechercheNote r;
        e.recherche = &r;
        r.reponses[Dialogue::f_rech] = {4};
        r.reponses[Dialogue::f_crit] = {1};
        // The main window connects its timer so; here the test does.
        connect(&e.ztimer, &QTimer::timeout, this, [&] { ztimer_Timer(e); });
        exec_menu(e, 2, 6);
        QCOMPARE(e.cmd_diff, QString("quest"));
        QVERIFY(e.ztimer.isActive());
        QCOMPARE(e.ztimer.interval(), 10);
        r.appels.clear();
        // The tick runs the "Question ..." command once.
        QTRY_COMPARE_WITH_TIMEOUT(r.appels, QStringList{"montrer 4"}, 1000);
        QVERIFY(!e.ztimer.isActive());
        // 40 ms covers four intervals, so a timer left repeating would have logged a second
        // "montrer 4".
        QTest::qWait(40);
        QCOMPARE(r.appels, QStringList{"montrer 4"});
        // The "Question ..." dialog asks for the multicriteria window.
        r.reponses[Dialogue::f_crit] = {2};
        r.reponses[Dialogue::f_rech] = {1};
        r.appels.clear();
        exec_menu(e, 2, 8);
        QCOMPARE(e.cmd_diff, QString("cherch"));
        // The tick is called directly, so no event loop is needed here.
        ztimer_Timer(e);
        QCOMPARE(r.appels, (QStringList{"montrer 4", "montrer 3"}));
        // Any other deferred text does nothing.
        e.cmd_diff = QStringLiteral("autre");
        r.appels.clear();
        ztimer_Timer(e);
        QVERIFY(r.appels.isEmpty());
    }

    // With op1[0] and op1[1] clear, answer 0 runs no search and only refills the list, leaving
    // sel[2][0] at -1. With both set, searches 3 and 4 run, and afterwards sel[1][0] reads -1 and
    // sel[2][0] reads 0. Answer 1 then turns sel_manu from -1 into 1.
    void question_cherche() {
        Etat e;
        RechercheNote r;
        e.recherche = &r;
        e.nb_esp = 3;
        dimensionne_sel(e);
        // Each sel entry holds three values; only index 0 is checked afterwards.
        e.sel[1] = {0, 0, -1};
        e.sel[2] = {-1, 0, 0};
        r.reponses[Dialogue::f_crit] = {0};
        exec_menu(e, 2, 8);
        // Neither "Texte" nor "Multicritère": no search, the page is rebuilt.
        QCOMPARE(r.appels, (QStringList{"montrer 4", "f_mess", "remp_liste_sel", "fin f_mess"}));
        QCOMPARE(int(e.sel[2][0]), -1);
        e.op1[0] = 1;
        e.op1[1] = 1;
        r.reponses[Dialogue::f_crit] = {0};
        r.appels.clear();
        exec_menu(e, 2, 8);
        QCOMPARE(r.appels,
                 (QStringList{"montrer 4", "f_mess", "rech 3", "rech 4", "remp_liste_sel", "fin f_mess"}));
        QCOMPARE(int(e.sel[1][0]), -1);
        QCOMPARE(int(e.sel[2][0]), 0);
        e.sel_manu = -1;
        r.reponses[Dialogue::f_crit] = {1};
        exec_menu(e, 2, 8);
        QCOMPARE(int(e.sel_manu), 1);
    }

    // index is the menu-2 item 1 to 3, mapped to f_nom_uti, f_phy and f_obs (logged 0, 1, 2).
    // Answer 0 stops after the dialog; -1 runs the matching search 0 to 2 and refills the list.
    void recherches_texte_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("reponse");
        QTest::addColumn<QStringList>("suite");
        QTest::newRow("noms annule") << 1 << 0 << QStringList{"montrer 0"};
        QTest::newRow("noms cherche")
            << 1 << -1 << QStringList{"montrer 0", "f_mess", "rech 0", "remp_liste_sel", "fin f_mess"};
        QTest::newRow("origine") << 2 << -1
                                 << QStringList{"montrer 1", "f_mess", "rech 1", "remp_liste_sel",
                                                "fin f_mess"};
        QTest::newRow("observations")
            << 3 << -1 << QStringList{"montrer 2", "f_mess", "rech 2", "remp_liste_sel", "fin f_mess"};
    }
    void recherches_texte() {
        QFETCH(int, index);
        QFETCH(int, reponse);
        QFETCH(QStringList, suite);
        Etat e;
        RechercheNote r;
        e.recherche = &r;
        const Dialogue d[] = {Dialogue::f_nom_uti, Dialogue::f_phy, Dialogue::f_obs};
        r.reponses[d[index - 1]] = {qint16(reponse)};
        exec_menu(e, 2, qint16(index));
        // Every row begins with the same three calls before the dialog: destroy the text dialogs,
        // reset the criteria, uncheck op2.
        QCOMPARE(r.appels, QStringList({"detruire", "raz_crit", "op2"}) + suite);
    }

    // Menu 2 item 9 unchecks only op1[0] and op1[1] and leaves op1[3] set. It zeroes column 0 of
    // each sel entry and keeps the others (4 and -1 stay), empties both lists and resets the
    // counters, the display and garder_sel.
    void annulation() {
        Etat e;
        RechercheNote r;
        IhmNote ihm;
        e.recherche = &r;
        e.ihm = &ihm;
        e.nb_esp = 2;
        dimensionne_sel(e);
        e.sel[1] = {-1, 4, -1};
        e.sel[2] = {-1, 5, 0};
        e.panneau.liste_gen[1].ajouter("Rosa", 1001);
        e.panneau.liste_esp[1].ajouter("Rosa canina", 1);
        e.nb_sel = 2;
        e.sel_manu = 1;
        e.garder_sel = true;
        e.op1 = {1, 1, 0, 1};
        e.panneau.aff1 = QStringLiteral("2");
        exec_menu(e, 2, 9);
        QCOMPARE(r.appels, (QStringList{"detruire", "raz_crit", "op1 0=0", "op1 1=0"}));
        QCOMPARE(int(e.sel[1][0]), 0);
        QCOMPARE(int(e.sel[1][1]), 4);
        QCOMPARE(int(e.sel[1][2]), -1);
        QCOMPARE(e.panneau.liste_gen[1].nombre(), 0);
        QCOMPARE(e.panneau.liste_esp[1].nombre(), 0);
        QCOMPARE(int(e.nb_sel), 0);
        QCOMPARE(int(e.sel_manu), 0);
        QCOMPARE(e.panneau.aff1, QString("0"));
        QVERIFY(!e.garder_sel);
        QCOMPARE(int(e.op1[3]), 1);
    }

    // With nb_sel at 0, menu 3 items 1 and 5 both show dialog 6 instead of their own. With a
    // selection, print (dialog 5) acts only on -1, after 0 did nothing. Export (dialog 7) ignores
    // 0 and 1 and exports on -1.
    void selection_vide_et_dialogues() {
        Etat e;
        RechercheNote r;
        e.recherche = &r;
        exec_menu(e, 3, 1);
        exec_menu(e, 3, 5);
        QCOMPARE(r.appels, (QStringList{"montrer 6", "montrer 6"}));
        e.nb_sel = 3;
        r.appels.clear();
        r.reponses[Dialogue::f_imp] = {0, -1};
        exec_menu(e, 3, 1);
        exec_menu(e, 3, 1);
        r.reponses[Dialogue::f_export] = {0, 1, -1};
        exec_menu(e, 3, 5);
        exec_menu(e, 3, 5);
        exec_menu(e, 3, 5);
        QCOMPARE(r.appels, (QStringList{"montrer 5", "montrer 5", "imp_sel", "montrer 7", "montrer 7",
                                        "montrer 7", "export"}));
    }

    // Menu 11 opens and menu 12 saves the criteria file numbered by the item. Menu 1 items 1 and 3
    // make no search-side call.
    void fichiers_de_criteres() {
        Etat e;
        RechercheNote r;
        e.recherche = &r;
        exec_menu(e, 11, 2);
        exec_menu(e, 12, 5);
        exec_menu(e, 1, 1);
        exec_menu(e, 1, 3);
        QCOMPARE(r.appels, (QStringList{"ouvre 2", "sauve 5"}));
    }

    // Item 10 of menu 2 toggles garder_sel on each call. Only menu 1 item 4 calls terminer; menu 5
    // item 1 and menu 2 item 4 do not.
    void commandes_simples() {
        Etat e;
        IhmNote ihm;
        e.ihm = &ihm;
        exec_menu(e, 2, 10);
        QVERIFY(e.garder_sel);
        exec_menu(e, 2, 10);
        QVERIFY(!e.garder_sel);
        exec_menu(e, 5, 3);
        QVERIFY(e.fond);
        exec_menu(e, 5, 2);
        QCOMPARE(ihm.credits, 1);
        exec_menu(e, 5, 5);
        QCOMPARE(ihm.messages.size(), 1);
        QCOMPARE(ihm.messages.at(0).split("\r\n"),
                 (QStringList{
                     "La documentation du programme est disponible sous la forme d'un fichier html présent "
                     "sur le cédérom",
                     "Utilisez votre navigateur Web pour le visualiser ou l'imprimer",
                     "(Ouverture: Double clic sur le fichier)"}));
        exec_menu(e, 5, 1);
        exec_menu(e, 2, 4);
        QVERIFY(!ihm.fin);
        exec_menu(e, 1, 4);
        QVERIFY(ihm.fin);
    }

    // When item 2 of menu 4 is already checked, choosing it again makes no call and keeps nomencl
    // at 2.
    void nomenclature_deja_cochee() {
        Etat e;
        RechercheNote r;
        e.recherche = &r;
        e.menu4_coche[2] = true;
        e.nomencl = 2;
        exec_menu(e, 4, 2);
        QVERIFY(r.appels.isEmpty());
        QCOMPARE(int(e.nomencl), 2);
    }

    // The range is printed as one job that holds every sheet, each opening a
    // page of its own in the printer's own font, as a sheet printed alone.
    void fiches_en_mode_creation_data() {
        // The default offered is "1- 6" for six records. "0", empty, and a reversed range print
        // nothing and leave esp_cour at 1. An upper bound past the last record is clipped, so
        // "5-99" prints 5 and 6. esp_cour ends on the last sheet printed.
        QTest::addColumn<QString>("reponse");
        QTest::addColumn<QList<int>>("fiches");
        QTest::addColumn<int>("courante");
        QTest::newRow("3-5") << "3-5" << QList<int>{3, 4, 5} << 5;
        QTest::newRow("0") << "0" << QList<int>{} << 1;
        QTest::newRow("annule") << "" << QList<int>{} << 1;
        QTest::newRow("seule") << "4" << QList<int>{4} << 4;
        QTest::newRow("au-dela") << "5-99" << QList<int>{5, 6} << 6;
        QTest::newRow("a l'envers") << "5-2" << QList<int>{} << 1;
    }
    void fiches_en_mode_creation() {
        QFETCH(QString, reponse);
        QFETCH(QList<int>, fiches);
        QFETCH(int, courante);
        Etat e;
        IhmNote ihm;
        e.ihm = &ihm;
        base(e, 6);
        e.esp_cour = 1;
        // The lowercase "creat." in the title leads to the range prompt; fiche_hors_mode_creation
        // uses "Creat." and gets one sheet with no prompt.
        e.titre = QStringLiteral("Cédé de création TAVELO  x (fct. creat.)");
        ihm.reponse = reponse;
        exec_menu(e, 3, 2);
        QCOMPARE(ihm.invite, QString("de - à ... (0=annul)"));
        QCOMPARE(ihm.defaut, QString("1- 6"));
        QCOMPARE(int(e.esp_cour), courante);
        QCOMPARE(ihm.impressions, fiches.isEmpty() ? 0 : 1);
        if (fiches.isEmpty()) return;
        // The job: the sheets as each prints alone, one after the other.
        QStringList attendu;
        // Each sheet is rendered alone and appended. Before each further sheet the previous one's
        // last entry is dropped and a page break with the default font is added, so the job holds
        // a single "fin".
        for (int i : std::as_const(fiches)) {
            e.esp_cour = qint16(i);
            charge_fiche(e);
            QStringList feuille = imp_fiche(e).journal();
            QVERIFY(
                feuille.contains(QStringLiteral("30|Cédé de création TAVELO     Genre%1 espece%1").arg(i)));
            if (!attendu.isEmpty()) {
                attendu.removeLast();
                attendu << "page"
                        << "police  0";
            }
            attendu << feuille;
        }
        QCOMPARE(ihm.journaux.first(), attendu);
        QCOMPARE(ihm.journaux.first().count(QStringLiteral("fin")), 1);
        QVERIFY(ihm.messages.isEmpty());
    }

    // Without a printer the range says so once.
    void fiches_sans_imprimante() {
        Etat e;
        IhmNote ihm;
        e.ihm = &ihm;
        base(e, 6);
        e.titre = QStringLiteral("Cédé de création TAVELO  x (fct. creat.)");
        ihm.reponse = QStringLiteral("3-5");
        ihm.retour = 482;
        exec_menu(e, 3, 2);
        QCOMPARE(ihm.impressions, 1);
        QCOMPARE(ihm.messages, QStringList{"l'imprimante est introuvable !"});
        QCOMPARE(int(e.esp_cour), 5);
    }

    void fiche_hors_mode_creation() {
        Etat e;
        IhmNote ihm;
        e.ihm = &ihm;
        base(e, 2);
        e.esp_cour = 2;
        e.titre = QStringLiteral("Cédé de création TAVELO  x (fct. Creat.)");
        exec_menu(e, 3, 2);
        QCOMPARE(ihm.impressions, 1);
        QVERIFY(ihm.invite.isEmpty());
    }
};

// QTEST_GUILESS_MAIN builds no widgets; the timers still fire through the event loop that
// QTRY_COMPARE_WITH_TIMEOUT and qWait run.
QTEST_GUILESS_MAIN(TstMenus)
#include "tst_menus.moc"
