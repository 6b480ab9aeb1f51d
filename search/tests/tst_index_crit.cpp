// The criteria index and the multicriteria search over it: records laid
// out byte by byte, both record rules, the search as a table of choices
// against plant sets, and the searches the index cannot answer.
#include "disques.h"
#include "erreur.h"
#include "etat.h"
#include "etat_recherche.h"
#include "ihm.h"
#include "index_crit.h"
#include "recherche.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct IhmMessages : Ihm {
    QStringList messages;
    void message(const QString& t, int code, const QString& titre) override {
        QCOMPARE(code, int(MB_EXCLAMATION));
        QCOMPARE(titre, QStringLiteral("Recherche Multicritère"));
        messages << t;
    }
};

// The index of the small fixture, 16 records, with the plants (1..8) that
// carry each value:
//   criterion 1, single-choice, starts at 1: value 1 {1,2,3}, 2 {4,5}, 3 {6,7,8}
//   criterion 2, single-choice, starts at 4: value 1 {1,4,6}, 2 {2,3,5,7,8}
//   criterion 21, multi-choice, starts at 6: record 6 unused, value 1 {1,4},
//     2 {2,5,6}, 3 {3} (records 7..9)
//   criterion 22, multi-choice, starts at 10: record 10 unused, value 1
//     {1,2,3}, 2 {8} (records 11, 12)
//   criterion 3, single-choice, starts at 13, labels for values 1 and 2
//     only: 1 {}, 2 {}, 3 {5}, 4 {6}
// The unused records flag every plant, so that reading one shows.
const QList<QList<int>> PLANTES_PAR_ENREG = {
    {},
    {1, 2, 3},
    {4, 5},
    {6, 7, 8},
    {1, 4, 6},
    {2, 3, 5, 7, 8},
    {1, 2, 3, 4, 5, 6, 7, 8},
    {1, 4},
    {2, 5, 6},
    {3},
    {1, 2, 3, 4, 5, 6, 7, 8},
    {1, 2, 3},
    {8},
    {},
    {},
    {5},
    {6},
};
constexpr int NB_ENREG = 16;

// Flag of plant i in record r: bytes 6000 (r - 1) + 2 (i - 1), low byte first.
void poser(QByteArray& ndx, int r, int i, quint8 bas, quint8 haut) {
    ndx[6000 * (r - 1) + 2 * (i - 1)] = char(bas);
    ndx[6000 * (r - 1) + 2 * (i - 1) + 1] = char(haut);
}

QByteArray index_fixture() {
    QByteArray ndx(6000 * NB_ENREG, '\0');
    for (int r = 1; r <= NB_ENREG; ++r)
        for (int i : PLANTES_PAR_ENREG[r])
            poser(ndx, r, i, 1, 0);
    return ndx;
}

QList<int> marques(const Etat& e) {
    QList<int> r;
    for (int i = 1; i <= e.nb_esp; ++i) {
        if (e.sel[size_t(i)][0] == -1)
            r << i;
        else if (e.sel[size_t(i)][0] != 0)
            r << -1000 - i; // neither -1 nor 0: never a search's mark
    }
    return r;
}

using Choix = QMap<int, int>;         // single-choice criterion -> value
using Coches = QMap<int, QList<int>>; // multi-choice criterion -> ticked values

} // namespace

class TstIndexCrit : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<Etat> etat_;
    IhmMessages ihm_;
    Recherche recherche_;

    QString hote(const QString& nom) const { return dir_->filePath(nom); }
    void ecrire_index(const QByteArray& octets) {
        QFile f(hote("jeu.ndx"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(octets), octets.size());
    }
    // A fresh state on the fixture: 8 plants, the index above.
    void nouvel_etat(int nb_esp = 8) {
        etat_ = std::make_unique<Etat>();
        Etat& e = *etat_;
        e.ihm = &ihm_;
        e.recherche = &recherche_;
        e.rep_data = plateforme::Disques::courant().windows(dir_->path()) + QLatin1Char('\\');
        e.rep_uti = e.rep_data;
        e.nom_base = QStringLiteral("jeu");
        e.nb_esp = qint16(nb_esp);
        e.sel.assign(size_t(nb_esp) + 1, {0, 0, 0});
        e.ndx_deb[1] = 1;
        e.ndx_deb[2] = 4;
        e.ndx_deb[21] = 6;
        e.ndx_deb[22] = 10;
        e.ndx_deb[3] = 13;
        for (int c = 1; c <= 30; ++c)
            e.lib_crit[size_t(c)][0] = QStringLiteral("Critère %1").arg(c);
        ihm_.messages.clear();
    }
    void choisir(const Choix& choix, const Coches& coches) {
        for (auto it = choix.begin(); it != choix.end(); ++it)
            etat_->crit_val[size_t(it.key())] = qint16(it.value());
        for (auto it = coches.begin(); it != coches.end(); ++it)
            for (int k : it.value())
                etat_->crit_multi[size_t(it.key())][size_t(k)] = 1;
    }
    void chercher() {
        rech_cu(*etat_);
        rech_cm(*etat_);
    }

  private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        ecrire_index(index_fixture());
        nouvel_etat();
    }

    // Value v of a single-choice criterion is record ndx_deb + v - 1; the
    // caller of lit_ndx passes v + 1 for a multi-choice value, whose record
    // is one further on.
    void lit_ndx_enregistrements_data() {
        QTest::addColumn<int>("crit");
        QTest::addColumn<int>("val");
        QTest::addColumn<int>("enreg");
        QTest::newRow("critère 1 valeur 1") << 1 << 1 << 1;
        QTest::newRow("critère 1 valeur 3") << 1 << 3 << 3;
        QTest::newRow("critère 2 valeur 2") << 2 << 2 << 5;
        QTest::newRow("critère 21 valeur 3") << 21 << 3 + 1 << 9;
        QTest::newRow("critère 22 valeur 1") << 22 << 1 + 1 << 11;
    }
    void lit_ndx_enregistrements() {
        QFETCH(int, crit);
        QFETCH(int, val);
        QFETCH(int, enreg);
        EtatRecherche& r = etat_rech(*etat_);
        for (t_ndx& t : r.ndx_cu)
            t.esp.fill(7);
        lit_ndx(*etat_, crit, val);
        QList<int> lus;
        for (int i = 1; i <= 8; ++i) {
            QVERIFY(r.ndx_buf.esp[size_t(i)] == 0 || r.ndx_buf.esp[size_t(i)] == 1);
            if (r.ndx_buf.esp[size_t(i)]) lus << i;
        }
        QCOMPARE(lus, PLANTES_PAR_ENREG[enreg]);
        if (crit < 21) {
            for (int i = 1; i <= 8; ++i)
                QCOMPARE(r.ndx_cu[size_t(crit)].esp[size_t(i)], r.ndx_buf.esp[size_t(i)]);
        } else {
            // Only single-choice records go to ndx_cu.
            for (const t_ndx& t : r.ndx_cu)
                QCOMPARE(t.esp[1], qint16(7));
        }
    }

    void lit_ndx_octets_et_erreurs() {
        QByteArray ndx = index_fixture();
        // Plant 3 of record 2: 0x0102 little-endian.
        poser(ndx, 2, 3, 0x02, 0x01);
        // Plant 8 of record 2, the last plant: -1.
        poser(ndx, 2, 8, 0xFF, 0xFF);
        ecrire_index(ndx);
        lit_ndx(*etat_, 1, 2);
        const EtatRecherche& r = etat_rech(*etat_);
        QCOMPARE(r.ndx_buf.esp[3], qint16(0x0102));
        QCOMPARE(r.ndx_buf.esp[8], qint16(-1));
        QCOMPARE(r.ndx_buf.esp[4], qint16(1));
        // Past the last record, or before the first.
        try {
            lit_ndx(*etat_, 3, 5);
            QFAIL("record 17 read");
        } catch (const Erreur& err) {
            QCOMPARE(err.numero(), int(ERR_INDICE));
        }
        etat_->ndx_deb[4] = 0;
        QVERIFY_THROWS_EXCEPTION(Erreur, lit_ndx(*etat_, 4, 1));
        QFile::remove(hote("jeu.ndx"));
        try {
            lit_ndx(*etat_, 1, 1);
            QFAIL("missing index read");
        } catch (const Erreur& err) {
            QCOMPARE(err.numero(), int(ERR_FICHIER_ABSENT));
        }
        // The missing index is not created by the attempt.
        QVERIFY(!QFile::exists(hote("jeu.ndx")));
    }

    void recherche_data() {
        QTest::addColumn<Choix>("choix");
        QTest::addColumn<Coches>("coches");
        QTest::addColumn<bool>("texte");
        QTest::addColumn<QList<int>>("resultat_texte"); // sel column 2
        QTest::addColumn<QList<int>>("attendu");
        const QList<int> tous{1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("rien") << Choix{} << Coches{} << false << QList<int>{} << tous;
        QTest::newRow("1=1") << Choix{{1, 1}} << Coches{} << false << QList<int>{} << QList<int>{1, 2, 3};
        QTest::newRow("1=3 et 2=2") << Choix{{1, 3}, {2, 2}} << Coches{} << false << QList<int>{}
                                    << QList<int>{7, 8};
        QTest::newRow("1=1 et 2=1") << Choix{{1, 1}, {2, 1}} << Coches{} << false << QList<int>{}
                                    << QList<int>{1};
        QTest::newRow("1=2 et 2=2") << Choix{{1, 2}, {2, 2}} << Coches{} << false << QList<int>{}
                                    << QList<int>{5};
        QTest::newRow("21: 2") << Choix{} << Coches{{21, {2}}} << false << QList<int>{}
                               << QList<int>{2, 5, 6};
        QTest::newRow("21: 1 ou 3") << Choix{} << Coches{{21, {1, 3}}} << false << QList<int>{}
                                    << QList<int>{1, 3, 4};
        QTest::newRow("21: tout") << Choix{} << Coches{{21, {1, 2, 3}}} << false << QList<int>{}
                                  << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("21: 2 et 22: 1")
            << Choix{} << Coches{{21, {2}}, {22, {1}}} << false << QList<int>{} << QList<int>{2};
        QTest::newRow("22: 2") << Choix{} << Coches{{22, {2}}} << false << QList<int>{} << QList<int>{8};
        QTest::newRow("1=1, 21: 1 ou 3")
            << Choix{{1, 1}} << Coches{{21, {1, 3}}} << false << QList<int>{} << QList<int>{1, 3};
        QTest::newRow("1=3, 21: 1 ou 3")
            << Choix{{1, 3}} << Coches{{21, {1, 3}}} << false << QList<int>{} << QList<int>{};
        // A value without a label, whose record the index holds.
        QTest::newRow("3=3 sans libellé")
            << Choix{{3, 3}} << Coches{} << false << QList<int>{} << QList<int>{5};
        QTest::newRow("texte seul") << Choix{} << Coches{} << true << QList<int>{1, 2, 5, 8}
                                    << QList<int>{1, 2, 5, 8};
        QTest::newRow("texte vide") << Choix{} << Coches{} << true << QList<int>{} << QList<int>{};
        QTest::newRow("texte et 1=1")
            << Choix{{1, 1}} << Coches{} << true << QList<int>{1, 2, 5, 8} << QList<int>{1, 2};
        QTest::newRow("texte et 21: 2")
            << Choix{} << Coches{{21, {2}}} << true << QList<int>{1, 2, 5, 8} << QList<int>{2, 5};
    }
    void recherche() {
        QFETCH(Choix, choix);
        QFETCH(Coches, coches);
        QFETCH(bool, texte);
        QFETCH(QList<int>, resultat_texte);
        QFETCH(QList<int>, attendu);
        Etat& e = *etat_;
        // Marks before the search do not count, and the text result stays.
        for (int i = 1; i <= 8; ++i) {
            e.sel[size_t(i)][0] = i % 2 ? -1 : 0;
            e.sel[size_t(i)][1] = qint16(10 + i);
            e.sel[size_t(i)][2] = resultat_texte.contains(i) ? -1 : 0;
        }
        e.op1[0] = texte ? 1 : 0;
        choisir(choix, coches);
        chercher();
        QCOMPARE(marques(e), attendu);
        QVERIFY(ihm_.messages.isEmpty());
        for (int i = 1; i <= 8; ++i) {
            QCOMPARE(e.sel[size_t(i)][1], qint16(10 + i));
            QCOMPARE(e.sel[size_t(i)][2], qint16(resultat_texte.contains(i) ? -1 : 0));
        }
        QCOMPARE(int(e.crit_val[0]), int(choix.size()));
        for (int c = 21; c <= 30; ++c)
            QCOMPARE(int(e.crit_multi[size_t(c)][0]), coches.contains(c) ? 1 : 0);
        // The records of the chosen single-choice values stay in ndx_cu.
        for (auto it = choix.begin(); it != choix.end(); ++it)
            for (int i = 1; i <= 8; ++i)
                QCOMPARE(etat_rech(e).ndx_cu[size_t(it.key())].esp[size_t(i)],
                         qint16(PLANTES_PAR_ENREG[e.ndx_deb[size_t(it.key())] + it.value() - 1].contains(i)));
    }

    void dial_ret_du_dernier_examine() {
        // Every plant is examined; plant 8, the last, has value 2 of criterion 22.
        etat_->dial_ret = 9;
        choisir(Choix{}, Coches{{22, {2}}});
        chercher();
        QCOMPARE(int(etat_->dial_ret), -1);
        // Plant 8, examined last, has none of the ticked values.
        nouvel_etat();
        etat_->dial_ret = 9;
        choisir(Choix{}, Coches{{22, {1}}});
        chercher();
        QCOMPARE(int(etat_->dial_ret), 0);
        QCOMPARE(marques(*etat_), (QList<int>{1, 2, 3}));
        // No plant left to examine: dial_ret stays.
        nouvel_etat();
        etat_->dial_ret = 9;
        choisir(Choix{{1, 1}, {2, 1}}, Coches{{21, {3}}, {22, {2}}});
        chercher();
        QCOMPARE(marques(*etat_), QList<int>{});
        QCOMPARE(int(etat_->dial_ret), 0);
        nouvel_etat();
        etat_->dial_ret = 9;
        choisir(Choix{{1, 3}, {2, 1}}, Coches{{21, {1}}});
        rech_cu(*etat_);
        QCOMPARE(marques(*etat_), QList<int>{6});
        rech_cm(*etat_);
        QCOMPARE(marques(*etat_), QList<int>{});
        QCOMPARE(int(etat_->dial_ret), 0);
        // rech_cm with marks that are all 0: nothing examined.
        etat_->dial_ret = 9;
        rech_cm(*etat_);
        QCOMPARE(int(etat_->dial_ret), 9);
    }

    // With "&Garder sélection" checked, the kept selection is the selection
    // as it was before the search.
    void garder_selection_avant_la_recherche() {
        Etat& e = *etat_;
        e.garder_sel = true;
        for (int i = 1; i <= 8; ++i)
            e.sel[size_t(i)][0] = i == 7 ? -1 : 0;
        choisir(Choix{{1, 1}}, Coches{});
        chercher();
        QCOMPARE(marques(e), (QList<int>{1, 2, 3}));
        QFile f(hote("memo1.tmp"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray(" 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n-1 \r\n 0 \r\n"));
    }

    // The searches the index cannot answer: a message, and the marks stay
    // as they were, also after the multi-choice step.
    void refus_data() {
        QTest::addColumn<int>("cas");
        QTest::addColumn<QString>("texte");
        QTest::newRow("plus de 3000 plantes") << 0 << "3001 plantes";
        QTest::newRow("index absent") << 1 << "introuvable";
        QTest::newRow("index coupé") << 2 << "incomplet : il n'a pas l'enregistrement 12";
        QTest::newRow("drapeau 2 (choix unique)") << 3 << "porte 2 pour la plante 3";
        QTest::newRow("drapeau 256 (octets 00 01)") << 4 << "porte 256 pour la plante 4";
        QTest::newRow("drapeau -1 (choix multiple)") << 5 << "porte -1 pour la plante 5";
        QTest::newRow("valeur dans le critère suivant") << 6 << "valeur 4 n'existe pas";
        QTest::newRow("valeur au-delà de 20") << 7 << "valeur 21 n'existe pas";
        QTest::newRow("valeur négative") << 8 << "valeur -2 n'existe pas";
        QTest::newRow("coche dans le critère suivant") << 9 << "(critère 21), valeur 4 n'existe pas";
        QTest::newRow("coche d'état 2") << 10 << "état inconnu (2)";
        QTest::newRow("critère sans début d'index") << 11 << "(critère 4), valeur 1 n'existe pas";
        QTest::newRow("dernier critère au-delà du fichier")
            << 12 << "incomplet : il n'a pas l'enregistrement 17";
        QTest::newRow("drapeau 3, peu de plantes restantes") << 13 << "porte 3 pour la plante 2";
    }
    void refus() {
        QFETCH(int, cas);
        QFETCH(QString, texte);
        QByteArray ndx = index_fixture();
        Choix choix{{2, 2}};
        Coches coches{{22, {1}}};
        switch (cas) {
        case 0:
            nouvel_etat(3001);
            break;
        case 1:
            QFile::remove(hote("jeu.ndx"));
            break;
        case 2:
            ndx.truncate(6000 * 11 + 100);
            coches = {{22, {2}}};
            break;
        case 3:
            poser(ndx, 5, 3, 2, 0);
            break;
        case 4:
            choix = {{1, 2}};
            poser(ndx, 2, 4, 0, 1);
            break;
        case 5:
            // Plant 5 is still marked when criterion 22 is applied.
            poser(ndx, 11, 5, 0xFF, 0xFF);
            break;
        case 6:
            choix = {{1, 4}};
            break;
        case 7:
            choix = {{1, 21}};
            break;
        case 8:
            choix = {{1, -2}};
            break;
        case 9:
            coches = {{21, {4}}};
            break;
        case 10:
            etat_->crit_multi[21][2] = 2;
            break;
        case 11:
            choix = {{4, 1}};
            break;
        case 12:
            choix = {{3, 5}};
            break;
        case 13:
            // Three plants of 64 left: their flags are looked up one by one.
            nouvel_etat(64);
            choix = {{1, 1}};
            poser(ndx, 11, 2, 3, 0);
            break;
        }
        if (cas != 1) ecrire_index(ndx);
        Etat& e = *etat_;
        for (int i = 1; i <= e.nb_esp; ++i)
            e.sel[size_t(i)][0] = i == 2 || i == 5 ? -1 : 0;
        const QList<int> avant = marques(e);
        e.dial_ret = 9;
        choisir(choix, coches);
        chercher();
        QCOMPARE(ihm_.messages.size(), 1);
        QVERIFY2(ihm_.messages[0].contains(texte), qPrintable(ihm_.messages[0]));
        QVERIFY(ihm_.messages[0].endsWith("La recherche multicritère n'a pas été faite."));
        QCOMPARE(marques(e), avant);
        QCOMPARE(int(e.dial_ret), 9);
        // The next search that the index can answer runs again.
        ecrire_index(index_fixture());
        ihm_.messages.clear();
        e.nb_esp = 8;
        e.sel.resize(9);
        e.crit_val.fill(0);
        for (auto& ligne : e.crit_multi)
            ligne.fill(0);
        choisir(Choix{{1, 1}}, Coches{{22, {1}}});
        chercher();
        QVERIFY(ihm_.messages.isEmpty());
        QCOMPARE(marques(e), (QList<int>{1, 2, 3}));
    }

    // A search with nothing chosen reads no index: it runs without the
    // index file and whatever the plant count. As soon as one value is
    // chosen, the index is needed again and the search is refused.
    void sans_index_data() {
        QTest::addColumn<int>("nb_esp");
        QTest::addColumn<bool>("index");
        QTest::addColumn<Choix>("choix");
        QTest::addColumn<Coches>("coches");
        QTest::addColumn<QList<int>>("resultat_texte"); // empty: "Texte" not ticked
        QTest::addColumn<QString>("refus");             // empty: the search runs
        QTest::newRow("rien, index absent") << 8 << false << Choix{} << Coches{} << QList<int>{} << QString();
        QTest::newRow("texte seul, index absent")
            << 8 << false << Choix{} << Coches{} << QList<int>{2, 3, 7} << QString();
        QTest::newRow("rien, 3500 plantes, index absent")
            << 3500 << false << Choix{} << Coches{} << QList<int>{} << QString();
        QTest::newRow("rien, 3500 plantes, index présent")
            << 3500 << true << Choix{} << Coches{} << QList<int>{} << QString();
        QTest::newRow("texte seul, 3500 plantes")
            << 3500 << false << Choix{} << Coches{} << QList<int>{1, 3000, 3001, 3500} << QString();
        QTest::newRow("1=1, index absent")
            << 8 << false << Choix{{1, 1}} << Coches{} << QList<int>{} << QString("introuvable");
        QTest::newRow("21: 2, index absent")
            << 8 << false << Choix{} << Coches{{21, {2}}} << QList<int>{} << QString("introuvable");
        QTest::newRow("texte et 1=1, index absent")
            << 8 << false << Choix{{1, 1}} << Coches{} << QList<int>{2, 3, 7} << QString("introuvable");
        QTest::newRow("1=1, 3500 plantes")
            << 3500 << true << Choix{{1, 1}} << Coches{} << QList<int>{} << QString("3500 plantes");
        QTest::newRow("22: 1, 3500 plantes")
            << 3500 << true << Choix{} << Coches{{22, {1}}} << QList<int>{} << QString("3500 plantes");
    }
    void sans_index() {
        QFETCH(int, nb_esp);
        QFETCH(bool, index);
        QFETCH(Choix, choix);
        QFETCH(Coches, coches);
        QFETCH(QList<int>, resultat_texte);
        QFETCH(QString, refus);
        if (!index) QVERIFY(QFile::remove(hote("jeu.ndx")));
        nouvel_etat(nb_esp);
        Etat& e = *etat_;
        // Marks before the search: plants 2 and 5, and the last one.
        for (int i = 1; i <= nb_esp; ++i) {
            e.sel[size_t(i)][0] = i == 2 || i == 5 || i == nb_esp ? -1 : 0;
            e.sel[size_t(i)][2] = resultat_texte.contains(i) ? -1 : 0;
        }
        const QList<int> avant = marques(e);
        e.op1[0] = resultat_texte.isEmpty() ? 0 : 1;
        e.dial_ret = 9;
        choisir(choix, coches);
        chercher();
        if (refus.isEmpty()) {
            QVERIFY2(ihm_.messages.isEmpty(), qPrintable(ihm_.messages.value(0)));
            QList<int> tous;
            for (int i = 1; i <= nb_esp; ++i)
                tous << i;
            QCOMPARE(marques(e), resultat_texte.isEmpty() ? tous : resultat_texte);
            QCOMPARE(int(e.crit_val[0]), 0);
            // No record was read, and the search's match flag was never set.
            QCOMPARE(etat_rech(e).cache_ndx.lectures, 0);
            QCOMPARE(int(e.dial_ret), 9);
        } else {
            QCOMPARE(ihm_.messages.size(), 1);
            QVERIFY2(ihm_.messages[0].contains(refus), qPrintable(ihm_.messages[0]));
            QCOMPARE(marques(e), avant);
        }
        // The text result stays either way.
        for (int i = 1; i <= nb_esp; ++i)
            QCOMPARE(e.sel[size_t(i)][2], qint16(resultat_texte.contains(i) ? -1 : 0));
        QVERIFY(!QFile::exists(hote("jeu.ndx")) || index);
    }

    // Records read once are kept while the file stays as it was; a file
    // changed, removed or just written is looked at again.
    void enregistrements_gardes() {
        Etat& e = *etat_;
        CacheNdx& cache = etat_rech(e).cache_ndx;
        // The index was written a moment ago: read at each search.
        choisir(Choix{{1, 1}}, Coches{{21, {1, 3}}});
        chercher();
        const qint64 lus = cache.lectures;
        QCOMPARE(lus, 3);
        chercher();
        QCOMPARE(cache.lectures, 2 * lus);
        // As an installed data set, older: the records read are kept.
        cache.delai = 0;
        chercher();
        chercher();
        QCOMPARE(cache.lectures, 2 * lus);
        QCOMPARE(marques(e), (QList<int>{1, 3}));
        // Another value: only its record is read.
        e.crit_val[1] = 3;
        chercher();
        QCOMPARE(cache.lectures, 2 * lus + 1);
        QCOMPARE(marques(e), QList<int>{});
        // Fewer plants: the records hold fewer flags, read again.
        qint64 avant = cache.lectures;
        e.nb_esp = 2;
        e.sel.resize(3);
        e.crit_val[1] = 1;
        chercher();
        QCOMPARE(cache.lectures, avant + 3);
        QCOMPARE(marques(e), QList<int>{1});
        e.nb_esp = 8;
        e.sel.resize(9);
        // The file rewritten, so a moment ago: value 1 of criterion 1 now
        // has plants 1 and 4, and the new flags are read.
        cache.delai = 2000;
        QByteArray ndx = index_fixture();
        poser(ndx, 1, 2, 0, 0);
        poser(ndx, 1, 3, 0, 0);
        poser(ndx, 1, 4, 1, 0);
        ecrire_index(ndx);
        avant = cache.lectures;
        chercher();
        QCOMPARE(cache.lectures, avant + 3);
        QCOMPARE(marques(e), (QList<int>{1, 4}));
        // The file gone: the search is refused, the marks stay.
        QVERIFY(QFile::remove(hote("jeu.ndx")));
        chercher();
        QCOMPARE(ihm_.messages.size(), 1);
        QVERIFY(ihm_.messages[0].contains("introuvable"));
        QCOMPARE(marques(e), (QList<int>{1, 4}));
    }

    // A damaged flag of a plant that the multi-choice step does not examine
    // is never read, and does not stop the search.
    void drapeau_non_lu() {
        QByteArray ndx = index_fixture();
        poser(ndx, 8, 7, 5, 0); // criterion 21 value 2, plant 7
        ecrire_index(ndx);
        choisir(Choix{{1, 1}}, Coches{{21, {2}}});
        chercher();
        QVERIFY(ihm_.messages.isEmpty());
        QCOMPARE(marques(*etat_), QList<int>{2});
    }

    // Many plants, random flags: the search against the sets computed here
    // from the same flags, through both ways of applying a multi-choice
    // criterion (few plants left, many left), up to the 3000th plant.
    void comme_les_ensembles_data() {
        QTest::addColumn<int>("nb_esp");
        QTest::newRow("100 plantes") << 100;
        QTest::newRow("3000 plantes") << 3000;
    }
    void comme_les_ensembles() {
        QFETCH(int, nb_esp);
        // Criteria 1..20: 4 values each, records 4 (c - 1) + 1 ..; criteria
        // 21..30: 6 values each after an unused record.
        QRandomGenerator h(2006);
        constexpr int valeurs_simples = 4, valeurs_multiples = 6;
        const int nb_enreg = 20 * valeurs_simples + 10 * (valeurs_multiples + 1);
        QByteArray ndx(6000 * nb_enreg, '\0');
        QList<QList<bool>> a(nb_enreg + 1, QList<bool>(nb_esp + 1, false));
        nouvel_etat(nb_esp);
        Etat& e = *etat_;
        int r = 1;
        for (int c = 1; c <= 30; ++c) {
            e.ndx_deb[size_t(c)] = qint16(r);
            r += c <= 20 ? valeurs_simples : valeurs_multiples + 1;
        }
        for (int i = 1; i <= nb_esp; ++i) {
            for (int c = 1; c <= 20; ++c) {
                // Mostly value 1 or 2, so that several criteria can match together.
                const int v = 1 + int(h.bounded(10u)) / 4;
                a[e.ndx_deb[size_t(c)] + v - 1][i] = true;
            }
            for (int c = 21; c <= 30; ++c)
                for (int k = 1; k <= valeurs_multiples; ++k)
                    if (h.bounded(3u) == 0) a[e.ndx_deb[size_t(c)] + k][i] = true;
        }
        for (int rr = 1; rr <= nb_enreg; ++rr)
            for (int i = 1; i <= nb_esp; ++i)
                if (a[rr][i]) poser(ndx, rr, i, 1, 0);
        ecrire_index(ndx);
        for (int essai = 0; essai < 40; ++essai) {
            e.crit_val.fill(0);
            for (auto& ligne : e.crit_multi)
                ligne.fill(0);
            // From no choice at all to many.
            const int simples = essai % 8;
            for (int n = 0; n < simples; ++n)
                e.crit_val[size_t(1 + h.bounded(20u))] = qint16(1 + h.bounded(2u));
            const int multiples = (essai / 2) % 6;
            for (int n = 0; n < multiples; ++n)
                e.crit_multi[size_t(21 + h.bounded(10u))][size_t(1 + h.bounded(quint32(valeurs_multiples)))] =
                    1;
            QList<int> attendu;
            for (int i = 1; i <= nb_esp; ++i) {
                bool garde = true;
                for (int c = 1; c <= 20; ++c)
                    if (const int v = e.crit_val[size_t(c)])
                        garde = garde && a[e.ndx_deb[size_t(c)] + v - 1][i];
                for (int c = 21; c <= 30; ++c) {
                    bool une = false, cochee = false;
                    for (int k = 1; k <= valeurs_multiples; ++k)
                        if (e.crit_multi[size_t(c)][size_t(k)]) {
                            cochee = true;
                            une = une || a[e.ndx_deb[size_t(c)] + k][i];
                        }
                    garde = garde && (!cochee || une);
                }
                if (garde) attendu << i;
            }
            chercher();
            QCOMPARE(marques(e), attendu);
        }
        QVERIFY(ihm_.messages.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstIndexCrit)
#include "tst_index_crit.moc"
