// The multicriteria window as logic: the tab file, the laying-out of a tab,
// the stored choices on the boxes, the tab colours, the hover texts, the
// box handlers and the five buttons.
#include "disques.h"
#include "erreur.h"
#include "etat.h"
#include "etat_recherche.h"
#include "ihm_recherche_note.h"
#include "multicritere.h"
#include "onglets.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr quint32 ONGL = 0xFFE7E7, SEL = 0xE7B58C, ACT = 0xFFFFFF;

// The tab layout the tab file tests read, tab by tab: caption, frames 1..9.
struct Onglet {
    const char* titre;
    int cadres[9];
};
const Onglet DISPOSITION[10] = {
    {"Plante", {30, 2, 0, 0, 0, 0, 0, 1, 4}},
    {"Aérien", {0, 0, 0, 25, 21, 6, 19, 1, 9}},
    {"Massif", {0, 10, 0, 25, 0, 0, 0, 3, 5}},
    {"Fleurs", {23, 24, 0, 0, 0, 0, 0, 12, 13}},
    {"Feuillage", {7, 22, 0, 0, 0, 0, 0, 29, 26}},
    {"Culture", {0, 0, 0, 8, 15, 14, 11, 17, 18}},
    {"Calendrier", {0, 22, 23, 16, 0, 28, 0, 0, 0}},
    {"Jardin", {27, 0, 0, 0, 20, 0, 0, 21, 29}},
    {"", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Divers", {0, 0, 0, 0, 0, 0, 0, 0, 30}},
};

// The tab file: a first item, then per tab its first item, its caption and
// nine numbers; sep(n) gives the separator written after item n.
QByteArray octets_onglets(const std::function<QByteArray(int)>& sep, const QByteArray& premier = "\"menu\"",
                          const std::function<QByteArray(int)>& premier_onglet = nullptr) {
    QByteArray b = premier + sep(1);
    int n = 1;
    for (int t = 1; t <= 10; ++t) {
        b += (premier_onglet ? premier_onglet(t) : QByteArray::number(t)) + sep(++n);
        b += "\"" + QString::fromUtf8(DISPOSITION[t - 1].titre).toLatin1() + "\"" + sep(++n);
        for (int k = 0; k < 9; ++k)
            b += QByteArray::number(DISPOSITION[t - 1].cadres[k]) + sep(++n);
    }
    return b;
}

} // namespace

class TstMulticritere : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<Etat> etat_;
    IhmRechercheNote ihm_;

    FenetreRech& f() { return etat_rech(*etat_).f_rech; }
    void ecrire_onglets(const QByteArray& octets) {
        QFile fi(dir_->filePath("jeu.mnu"));
        QVERIFY(fi.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fi.write(octets);
    }
    // The boxes of group k that are ticked.
    QList<int> coches(int k) {
        QList<int> r;
        for (int j = 1; j <= nb_coches(k); ++j)
            if (f().Coche[size_t(k)][size_t(j)].valeur) r << j;
        return r;
    }
    QList<int> visibles(int k) {
        QList<int> r;
        for (int j = 1; j <= nb_coches(k); ++j)
            if (f().Coche[size_t(k)][size_t(j)].visible) r << j;
        return r;
    }
    // A layout set in code, with labels: criterion c has n(c) labelled
    // values "c.v"; criterion 25 has labels 1, 2, 4 and 6 only.
    void disposition(const QList<QList<int>>& onglets) {
        Etat& e = *etat_;
        for (int t = 1; t <= 10; ++t) {
            e.lab_ongl[size_t(t)] = t <= onglets.size() ? QStringLiteral("Onglet %1").arg(t) : QString();
            for (int k = 1; k <= 9; ++k)
                e.ongl_crit[size_t(t)][size_t(k)] =
                    qint16(t <= onglets.size() ? onglets[t - 1].value(k - 1) : 0);
        }
    }

  private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        etat_ = std::make_unique<Etat>();
        Etat& e = *etat_;
        ihm_ = IhmRechercheNote();
        ihm_.installer(e);
        e.rep_data = plateforme::Disques::courant().windows(dir_->path()) + QLatin1Char('\\');
        e.nom_base = QStringLiteral("jeu");
        e.coul_crit_simple = 0x6CFF;
        e.coul_crit_multi = 0x123456;
        e.coul_ongl = ONGL;
        e.coul_ongl_act = 0xABCDEF;
        e.coul_ongl_sel = double(SEL);
        for (int c = 1; c <= 30; ++c) {
            e.lib_crit[size_t(c)][0] = QStringLiteral("Titre %1").arg(c);
            const int n = c == 21 ? 12 : c == 12 ? 20 : c == 1 ? 3 : 5;
            for (int v = 1; v <= n; ++v)
                e.lib_crit[size_t(c)][size_t(v)] = QStringLiteral("%1.%2").arg(c).arg(v);
        }
        for (int v = 1; v <= 20; ++v)
            e.lib_crit[25][size_t(v)] =
                v == 1 || v == 2 || v == 4 || v == 6 ? QStringLiteral("25.%1").arg(v) : QString();
    }

    void fichier_onglets_data() {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("titre1");
        const auto virgules = [](int n) { return QByteArray((n - 1) % 11 == 0 ? "\r\n" : ","); };
        const auto lignes = [](int) { return QByteArray("\r\n"); };
        QTest::newRow("virgules et fins de ligne") << octets_onglets(virgules) << "Plante";
        QTest::newRow("un item par ligne") << octets_onglets(lignes) << "Plante";
        QTest::newRow("tout sur une ligne, blancs devant")
            << octets_onglets([](int n) { return QByteArray(n == 111 ? "\r\n" : ",   "); }) << "Plante";
        // First items of every kind: numbers, texts, quoted texts, empty.
        QTest::newRow("premiers items de toute sorte") << octets_onglets(virgules, "12", [](int t) {
            return QList<QByteArray>{"", "\"texte\"", "mot", "-3.5", ""}[t % 5];
        }) << "Plante";
        QByteArray guillemets = octets_onglets(virgules);
        guillemets.replace("\"Plante\"", "\"Plante, fleurs\"");
        QTest::newRow("virgule entre guillemets") << guillemets << "Plante, fleurs";
        QByteArray nu = octets_onglets(virgules);
        nu.replace("\"Plante\"", "Plante");
        QTest::newRow("titre sans guillemets") << nu << "Plante";
        QTest::newRow("items en trop") << octets_onglets(virgules) + "99,\"X\",31,-4\r\n"
                                       << "Plante";
    }
    void fichier_onglets() {
        QFETCH(QByteArray, octets);
        QFETCH(QString, titre1);
        ecrire_onglets(octets);
        Etat& e = *etat_;
        f_rech_Form_Load(e);
        for (int t = 1; t <= 10; ++t) {
            for (int k = 1; k <= 9; ++k)
                QCOMPARE(int(e.ongl_crit[size_t(t)][size_t(k)]), DISPOSITION[t - 1].cadres[k - 1]);
            const QString titre = t == 1 ? titre1 : QString::fromUtf8(DISPOSITION[t - 1].titre);
            QCOMPARE(e.lab_ongl[size_t(t)], titre);
            // An empty caption hides the tab, label and body.
            QCOMPARE(f().ongl_visible[size_t(t)], !titre.isEmpty());
        }
        for (int t = 6; t <= 10; ++t)
            QCOMPARE(f().lab_masq[size_t(t)], e.lab_ongl[size_t(t)]);
        // Tab 1 is selected; the hidden tab 9 takes part in the flags.
        QCOMPARE(int(e.ongl_cour), 1);
        e.crit_multi[30][2] = 1;
        coul_onglets(e);
        QCOMPARE(int(e.ongl_crit[10][0]), -1);
        QCOMPARE(int(e.ongl_crit[1][0]), -1);
        QCOMPARE(int(e.ongl_crit[9][0]), 0);
    }

    void fichier_onglets_fautif_data() {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<int>("erreur");
        const auto virgules = [](int n) { return QByteArray((n - 1) % 11 == 0 ? "\r\n" : ","); };
        QByteArray court = octets_onglets(virgules);
        court.chop(4); // the last number and its line end
        QTest::newRow("110 items") << court << int(ERR_FIN_FICHIER);
        QByteArray trente_et_un = octets_onglets(virgules);
        trente_et_un.replace(",30,2,", ",31,2,");
        QTest::newRow("critère 31") << trente_et_un << int(ERR_INDICE);
        QByteArray negatif = octets_onglets(virgules);
        negatif.replace(",30,2,", ",-1,2,");
        QTest::newRow("critère -1") << negatif << int(ERR_INDICE);
    }
    void fichier_onglets_fautif() {
        QFETCH(QByteArray, octets);
        QFETCH(int, erreur);
        ecrire_onglets(octets);
        try {
            f_rech_Form_Load(*etat_);
            QFAIL("tab file accepted");
        } catch (const Erreur& err) {
            QCOMPARE(err.numero(), erreur);
        }
    }

    void mise_en_page() {
        Etat& e = *etat_;
        // Tab 1: a 12-value multi-choice criterion in a tall frame, a
        // 20-value criterion in a short one. Tabs 2 and 3: criterion 25 in
        // frame 4. Tab 4: criterion 25 in frame 4 again, as any tab.
        disposition({{21, 1, 0, 0, 0, 0, 0, 12, 0},
                     {0, 0, 0, 25, 21},
                     {0, 2, 0, 25, 0, 0},
                     {0, 0, 0, 25, 0, 0, 0, 0, 0}});
        lab_ongl_Click(e, 1);
        QCOMPARE(visibles(1), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        QCOMPARE(visibles(2), (QList<int>{1, 2, 3}));
        QCOMPARE(visibles(8), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        QCOMPARE(f().Coche[1][12].caption, QString("21.12"));
        for (int k = 1; k <= 9; ++k)
            QCOMPARE(f().cadre_visible[size_t(k)], k == 1 || k == 2 || k == 8);
        QCOMPARE(f().cadre_titre[1], QString("Titre 21"));
        QCOMPARE(f().cadre_couleur[1], quint32(0x123456));
        QCOMPARE(f().cadre_couleur[2], quint32(0x6CFF));
        // Tab 2: frame 4 shows values 1..4, value 3 without a label too.
        lab_ongl_Click(e, 2);
        QCOMPARE(visibles(4), (QList<int>{1, 2, 3, 4}));
        QCOMPARE(f().Coche[4][3].caption, QString());
        QCOMPARE(f().Coche[4][4].caption, QString("25.4"));
        QCOMPARE(visibles(5), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        // Tab 3: values 5..7 at the places of 1..3; the first box of frames
        // 3 and 6 hidden, though they show no criterion.
        lab_ongl_Click(e, 3);
        QCOMPARE(visibles(4), (QList<int>{5, 6, 7}));
        QCOMPARE(f().Coche[4][5].haut, 360);
        QCOMPARE(f().Coche[4][6].haut, 600);
        QCOMPARE(f().Coche[4][7].haut, 810);
        QCOMPARE(f().Coche[4][6].caption, QString("25.6"));
        QVERIFY(!f().Coche[3][1].visible);
        QVERIFY(!f().Coche[6][1].visible);
        QVERIFY(!f().cadre_visible[3]);
        // Tab 4: boxes 5..7 back in place, labelled values only.
        lab_ongl_Click(e, 4);
        QCOMPARE(f().Coche[4][5].haut, 1260);
        QCOMPARE(f().Coche[4][6].haut, 1485);
        QCOMPARE(f().Coche[4][7].haut, 1710);
        QCOMPARE(visibles(4), (QList<int>{1, 2, 4, 6}));
        // Design places of the other frames' boxes.
        QCOMPARE(f().Coche[1][20].haut, 315 + 225 * 19);
        QCOMPARE(f().Coche[3][2].haut, 360 + 225);
        QCOMPARE(f().Coche[9][9].haut, 315 + 225 * 8);
    }

    void selection_d_onglet() {
        Etat& e = *etat_;
        disposition({{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}});
        e.crit_val[7] = 2;
        lab_ongl_Click(e, 2);
        for (int t = 1; t <= 5; ++t)
            QCOMPARE(f().lab_ongl_hauteur[size_t(t)], t == 2 ? 400 : 200);
        for (int t = 6; t <= 10; ++t)
            QVERIFY(!f().masque_visible[size_t(t)]);
        // The current tab is white, whatever its flag; a tab with a choice is
        // bold and coloured.
        QCOMPARE(f().lab_ongl_fond[2], ACT);
        QCOMPARE(f().Onglet_fond[2], ACT);
        QCOMPARE(f().lab_ongl_fond[7], SEL);
        QVERIFY(f().lab_ongl_gras[7]);
        QCOMPARE(f().lab_ongl_fond[1], ONGL);
        QVERIFY(!f().lab_ongl_gras[1]);
        // A second-row tab: its mask shows, the first row stays 200 high.
        lab_masq_Click(e, 7);
        QCOMPARE(int(e.ongl_cour), 7);
        for (int t = 6; t <= 10; ++t)
            QCOMPARE(f().masque_visible[size_t(t)], t == 7);
        for (int t = 1; t <= 5; ++t)
            QCOMPARE(f().lab_ongl_hauteur[size_t(t)], 200);
        QCOMPARE(f().lab_ongl_fond[7], ACT);
        QVERIFY(f().lab_ongl_gras[7]);
        QCOMPARE(f().lab_ongl_fond[2], ONGL);
        QCOMPARE(visibles(1), (QList<int>{1, 2, 3, 4, 5}));
        QCOMPARE(coches(1), QList<int>{2});
        lab_ongl_Click(e, 8);
        QVERIFY(!f().masque_visible[7]);
        QVERIFY(f().masque_visible[8]);
        // Choices made while the window was hidden show at activation.
        raz_crit(e);
        e.crit_val[8] = 4;
        f_rech_Form_Activate(e);
        QCOMPARE(coches(1), QList<int>{4});
        QCOMPARE(int(e.maj_auto), 0);
    }

    void coches_des_choix_data() {
        QTest::addColumn<int>("valeur");
        QTest::addColumn<QList<int>>("cochees");
        QTest::newRow("valeur 3") << 3 << QList<int>{3};
        QTest::newRow("aucune") << 0 << QList<int>{};
        // A value whose box is hidden (no label), or which has no box in a
        // frame of nine, or none at all: nothing ticked.
        QTest::newRow("sans libellé") << 7 << QList<int>{};
        QTest::newRow("au-delà de 9") << 12 << QList<int>{};
        QTest::newRow("au-delà de 20") << 25 << QList<int>{};
        QTest::newRow("négative") << -2 << QList<int>{};
    }
    void coches_des_choix() {
        QFETCH(int, valeur);
        QFETCH(QList<int>, cochees);
        Etat& e = *etat_;
        disposition({{0, 0, 0, 3, 0, 0, 0, 0, 22}});
        e.crit_val[3] = qint16(valeur);
        e.crit_multi[22][2] = 1;
        e.crit_multi[22][9] = 1;
        e.crit_multi[22][10] = 1; // no box for it in a frame of nine
        lab_ongl_Click(e, 1);
        QCOMPARE(coches(4), cochees);
        QCOMPARE(coches(9), (QList<int>{2, 9}));
        // The stored value stays for the search and the description.
        QCOMPARE(int(e.crit_val[3]), valeur);
        QCOMPARE(int(e.crit_multi[22][10]), 1);
        QCOMPARE(int(e.ongl_crit[1][0]), -1);
    }

    void cases_a_choix_unique() {
        Etat& e = *etat_;
        disposition({{1, 0, 0, 2}});
        lab_ongl_Click(e, 1);
        e.crit_val[2] = 5;
        aff_coches(e, 1);
        QCOMPARE(coches(4), QList<int>{5});
        ihm_.appels.clear();
        // The user ticks box 3: box 5 goes, as with option buttons.
        f().Coche[4][3].valeur = 1;
        Coche_Click(e, 4, 3);
        QCOMPARE(coches(4), QList<int>{3});
        QCOMPARE(int(e.crit_val[2]), 3);
        QVERIFY(!f().occupe[4]);
        // One redraw: the boxes set from code fired the handler, which found
        // its busy flag set.
        QCOMPARE(ihm_.appels.count(QStringLiteral("rafraichir %1").arg(int(Dialogue::f_rech))), 1);
        // The ticked box clicked again: nothing chosen.
        f().Coche[4][3].valeur = 0;
        Coche_Click(e, 4, 3);
        QCOMPARE(coches(4), QList<int>{});
        QCOMPARE(int(e.crit_val[2]), 0);
        // The tab strip is not redrawn by a tick.
        f().Coche[4][1].valeur = 1;
        Coche_Click(e, 4, 1);
        QCOMPARE(int(e.ongl_crit[1][0]), 0);
        // While maj_auto is set a click changes nothing.
        e.maj_auto = -1;
        f().Coche[4][2].valeur = 1;
        Coche_Click(e, 4, 2);
        QCOMPARE(int(e.crit_val[2]), 1);
        QCOMPARE(coches(4), (QList<int>{1, 2}));
        e.maj_auto = 0;
        // Setting a box from code runs its handler only when its value changes.
        aff_coches(e, 1);
        regler_coche(e, 4, 1, 1);
        QCOMPARE(int(e.crit_val[2]), 1);
        regler_coche(e, 4, 6, 1);
        QCOMPARE(int(e.crit_val[2]), 6);
        QCOMPARE(coches(4), QList<int>{6});
    }

    void cases_a_choix_multiple() {
        Etat& e = *etat_;
        disposition({{21, 0, 0, 0, 0, 0, 0, 0, 22}});
        e.crit_multi[22][15] = 1;
        lab_ongl_Click(e, 1);
        f().Coche[1][2].valeur = 1;
        Coche_Click(e, 1, 2);
        f().Coche[1][11].valeur = 1;
        Coche_Click(e, 1, 11);
        QCOMPARE(coches(1), (QList<int>{2, 11}));
        QCOMPARE(int(e.crit_multi[21][2]), 1);
        QCOMPARE(int(e.crit_multi[21][11]), 1);
        f().Coche[1][2].valeur = 0;
        Coche_Click(e, 1, 2);
        QCOMPARE(int(e.crit_multi[21][2]), 0);
        QCOMPARE(int(e.crit_multi[21][11]), 1);
        // A frame of nine never touches values 10..20.
        f().Coche[9][4].valeur = 1;
        Coche_Click(e, 9, 4);
        QCOMPARE(int(e.crit_multi[22][4]), 1);
        QCOMPARE(int(e.crit_multi[22][15]), 1);
    }

    // A criterion on two tabs shows its choice on both, and both are flagged.
    void critere_sur_deux_onglets() {
        Etat& e = *etat_;
        disposition({{21, 3}, {0, 0, 21}});
        lab_ongl_Click(e, 1);
        f().Coche[1][5].valeur = 1;
        Coche_Click(e, 1, 5);
        lab_ongl_Click(e, 2);
        QCOMPARE(coches(3), QList<int>{5});
        QCOMPARE(int(e.ongl_crit[1][0]), -1);
        QCOMPARE(int(e.ongl_crit[2][0]), -1);
        QCOMPARE(f().lab_ongl_fond[1], SEL);
        // "Ecran" on tab 2 clears the shared criterion for tab 1 too.
        e.crit_val[3] = 2;
        e.dial_ret = 7;
        bout_MouseDown(e, 3, 1, 0);
        QCOMPARE(int(e.crit_multi[21][5]), 0);
        QCOMPARE(int(e.crit_val[3]), 2);
        QCOMPARE(int(e.ongl_crit[2][0]), 0);
        QCOMPARE(int(e.ongl_crit[1][0]), -1);
        QCOMPARE(coches(3), QList<int>{});
        QCOMPARE(int(e.dial_ret), 7);
        QVERIFY(ihm_.visibles.isEmpty());
        // "Tout" clears everything.
        e.crit_multi[25][1] = 1;
        bout_MouseDown(e, 2, 2, 1);
        QCOMPARE(int(e.crit_val[3]), 0);
        QCOMPARE(int(e.crit_multi[25][1]), 0);
        QCOMPARE(int(e.ongl_crit[1][0]), 0);
        QCOMPARE(f().lab_ongl_fond[1], ONGL);
        QCOMPARE(int(e.dial_ret), 7);
    }

    void boutons_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("bouton");
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("reponse");
        QTest::newRow("Annule") << 1 << 1 << 0 << 1;
        QTest::newRow("Question ...") << 4 << 1 << 0 << 4;
        QTest::newRow("Question ..., bouton droit") << 4 << 2 << 0 << 4;
        QTest::newRow("Cherche") << 0 << 1 << 0 << 0;
        QTest::newRow("Annule avec Maj") << 1 << 1 << 1 << 0;
        QTest::newRow("Question ... avec Maj") << 4 << 2 << 1 << 0;
        QTest::newRow("Question ... avec Maj et Ctrl") << 4 << 1 << 3 << 4;
        QTest::newRow("Annule avec Ctrl") << 1 << 1 << 2 << 1;
        QTest::newRow("Annule avec Maj et Alt") << 1 << 1 << 5 << 1;
    }
    void boutons() {
        QFETCH(int, index);
        QFETCH(int, bouton);
        QFETCH(int, shift);
        QFETCH(int, reponse);
        Etat& e = *etat_;
        e.dial_ret = 9;
        bout_MouseDown(e, index, bouton, shift);
        QCOMPARE(int(e.dial_ret), reponse);
        QCOMPARE(ihm_.appels.last(), QStringLiteral("cacher %1").arg(int(Dialogue::f_rech)));
    }

    void survol() {
        Etat& e = *etat_;
        disposition({{0, 5, 0, 0, 0, 0, 12}, {}});
        lab_ongl_MouseMove(e, 1, 180);
        QCOMPARE(f().mess, QString("  Titre 5, Titre 12"));
        // Lower in the label nothing changes.
        lab_ongl_MouseMove(e, 2, 181);
        QCOMPARE(f().mess, QString("  Titre 5, Titre 12"));
        lab_ongl_MouseMove(e, 2, 0);
        QCOMPARE(f().mess, QString("  "));
        f_rech_Form_MouseMove(e);
        QCOMPARE(f().mess, QString());
    }

    void recherche_combinee() {
        Etat& e = *etat_;
        etat_rech(e).op2 = 1;
        decocher_op2(e);
        QCOMPARE(int(etat_rech(e).op2), 0);
    }
};

QTEST_GUILESS_MAIN(TstMulticritere)
#include "tst_multicritere.moc"
