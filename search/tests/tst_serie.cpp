// Series: the number taken from the command line, the series page, the
// user sub-folder, the selection kept inside the series, and a series that
// cannot be opened.
#include "../../base/tests/jeu_listes.h"
#include "ihm_recherche_note.h"

#include "boutons.h"
#include "criteres.h"
#include "erreur.h"
#include "menus.h"
#include "selection.h"
#include "serie.h"

#include <QDir>
#include <QtTest>

using jeu::numeros;
using jeu::textes;

namespace {

struct IhmMessages : jeu::IhmTemoin {
    QStringList messages;
    void message(const QString& texte, int code, const QString& titre) override {
        messages << QStringLiteral("%1|%2|%3").arg(texte).arg(code).arg(titre);
    }
};

struct Banc : jeu::Banc {
    IhmMessages boites;
    IhmRechercheNote fenetres;
    Banc() {
        etat.ihm = &boites;
        fenetres.installer(etat);
        etat.ext_sav = QStringLiteral(".crt");
        demarrer();
    }
    // The series file of number n, one mark per line.
    void ecrire_serie(int n, const QByteArray& octets) {
        QDir(dir.path()).mkdir(QString::number(n));
        jeu::ecrire_fichier(hote(QStringLiteral("%1/jeu.%1").arg(n)), octets);
    }
};

// Plants 1 (Begonia), 4 (Celosia) and 8 (Zinnia, marked 1).
const QByteArray SERIE = "-1 \r\n 0 \r\n 0 \r\n-1 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n";

} // namespace

class TstSerie : public QObject {
    Q_OBJECT

  private slots:
    void numero_data();
    void numero();
    void sans_serie();
    void serie_chargee();
    void serie_vide();
    void selection_dans_la_serie();
    void nomenclature_en_serie();
    void ouverture_autre_nomenclature_en_serie();
    void serie_introuvable_data();
    void serie_introuvable();
    void serie_courte();
};

void TstSerie::numero_data() {
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<int>("n");
    QTest::newRow("rien") << "" << 0;
    QTest::newRow("trois") << "/3" << 3;
    QTest::newRow("un et cinq") << "/5 /1" << 5;
    QTest::newRow("deux et quatre") << "/2 x /4" << 4;
    QTest::newRow("au milieu") << "a/3b" << 3;
    QTest::newRow("six") << "/6 /0" << 0;
    QTest::newRow("cser") << "/CSER" << 0;
    QTest::newRow("cser et deux") << "/CSER /2" << 2;
}

void TstSerie::numero() {
    QFETCH(QString, ligne);
    QFETCH(int, n);
    QCOMPARE(numero_serie(ligne), n);
}

// No switch: nothing changes, the full list stays on page 0.
void TstSerie::sans_serie() {
    Banc b;
    Etat& e = b.etat;
    b.ecrire_serie(1, SERIE);
    const QString rep = e.rep_uti;
    e.ligne_commande = QStringLiteral("/CSER");
    lance_serie(e);
    QCOMPARE(e.page_liste, qint16(0));
    QCOMPARE(e.rep_uti, rep);
    QCOMPARE(e.panneau.liste, (std::array<bool, 3>{true, false, false}));
    QCOMPARE(e.panneau.lab_serie, QString("Serie 1"));
    QCOMPARE(e.panneau.liste_gen[2].nombre(), 0);
    QVERIFY(b.boites.messages.isEmpty());
}

// "/3": the file of the sub-folder 3, page 2 with one genus per plant whose
// mark is not 0, its caption, and the sub-folder as user folder from then on.
void TstSerie::serie_chargee() {
    Banc b;
    Etat& e = b.etat;
    b.ecrire_serie(3, SERIE);
    b.ecrire_serie(2, "-1 \r\n-1 \r\n-1 \r\n-1 \r\n-1 \r\n-1 \r\n-1 \r\n-1 \r\n");
    const QString rep = e.rep_uti;
    e.panneau.aff1 = QStringLiteral("7");
    e.nb_sel = 7;
    e.ligne_commande = QStringLiteral("/2 /3");
    lance_serie(e);
    QCOMPARE(e.page_liste, qint16(2));
    QCOMPARE(e.page_fich, qint16(2));
    QCOMPARE(e.rep_uti, rep + "3\\");
    QCOMPARE(e.panneau.lab_serie, QString("Serie 3"));
    QCOMPARE(e.serie_marq, (std::vector<qint16>{0, -1, 0, 0, -1, 0, 0, 0, 1}));
    QCOMPARE(e.panneau.liste, (std::array<bool, 3>{false, false, true}));
    QCOMPARE(textes(e.panneau.liste_gen[2]), (QStringList{"Begonia", "Celosia", "Zinnia"}));
    QCOMPARE(numeros(e.panneau.liste_gen[2]), (QList<qint32>{3003, 6001, 7002}));
    // The first genus is selected: its plants of the series, the first current.
    QCOMPARE(e.panneau.liste_gen[2].index(), 0);
    QCOMPARE(numeros(e.panneau.liste_esp[2]), QList<qint32>{1});
    QCOMPARE(e.esp_cour, 1);
    QCOMPARE(e.nb_sel, qint16(0));
    QCOMPARE(e.panneau.aff1, QString("7"));
    QCOMPARE(e.maj_auto, qint16(0));
    QVERIFY(b.boites.messages.isEmpty());

    // The kept selection and the criteria files go to the sub-folder.
    b.marquer({1});
    remp_liste_sel(e);
    e.garder_sel = true;
    memo_sel(e, QStringLiteral("sv"));
    QVERIFY(QFile::exists(b.hote("3/memo1.tmp")));
    e.garder_sel = false;
    exec_menu(e, 12, 1);
    QVERIFY(QFile::exists(b.hote("3/1.crt")));
    // "Liste" shows page 2 again.
    exec_bout_fich(e, 2, 0);
    QCOMPARE(e.panneau.liste, (std::array<bool, 3>{false, false, true}));
    QCOMPARE(e.page_fich, qint16(2));
}

// A series whose marks are all 0: an empty page 2 and no sheet change.
void TstSerie::serie_vide() {
    Banc b;
    Etat& e = b.etat;
    b.ecrire_serie(5, QByteArray(" 0 \r\n").repeated(8));
    const qint32 avant = e.esp_cour;
    e.ligne_commande = QStringLiteral("/5");
    lance_serie(e);
    QCOMPARE(e.page_liste, qint16(2));
    QCOMPARE(e.panneau.liste_gen[2].nombre(), 0);
    QCOMPARE(e.panneau.liste_gen[2].index(), -1);
    QCOMPARE(e.panneau.liste_esp[2].nombre(), 0);
    QCOMPARE(e.esp_cour, avant);
    QCOMPARE(e.panneau.liste, (std::array<bool, 3>{false, false, true}));
}

// Every rebuild of the selection page keeps the selection inside the
// series, whatever a search or an opened file marked.
void TstSerie::selection_dans_la_serie() {
    Banc b;
    Etat& e = b.etat;
    b.ecrire_serie(3, SERIE);
    e.ligne_commande = QStringLiteral("/3");
    lance_serie(e);
    b.marquer({1, 2, 3, 4, 5, 6, 7, 8});
    remp_liste_sel(e);
    QCOMPARE(b.marques(), (QList<int>{1, 4}));
    QCOMPARE(e.nb_sel, qint16(2));
    QCOMPARE(textes(e.panneau.liste_gen[1]), (QStringList{"Begonia", "Celosia"}));
    QCOMPARE(e.panneau.liste, (std::array<bool, 3>{false, true, false}));

    // A criteria file that marks plants outside the series.
    QByteArray f = " 1 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n";
    for (int i = 1; i <= 8; ++i)
        f += (i == 2 || i == 4 || i == 8 ? "-1 " : " 0 ") + QByteArray(11, ' ') + " 0 \r\n";
    jeu::ecrire_fichier(b.hote("3/2.crt"), f);
    exec_menu(e, 11, 2);
    QCOMPARE(b.marques(), QList<int>{4});
    QCOMPARE(e.panneau.aff1, QString("1"));
    // "Liste" shows the series page, not page 0.
    exec_bout_fich(e, 2, 0);
    QCOMPARE(e.panneau.liste, (std::array<bool, 3>{false, false, true}));
}

// The nomenclature command in series mode refills page 2 under the new
// nomenclature.
void TstSerie::nomenclature_en_serie() {
    Banc b;
    Etat& e = b.etat;
    b.ecrire_serie(3, SERIE);
    e.ligne_commande = QStringLiteral("/3");
    lance_serie(e);
    jeu::ecrire_fichier(b.hote("jeu.gn2"), "\"Salvia\",1,8\r\n");
    QList<jeu::Espece> en2;
    for (int i = 1; i <= 8; ++i)
        en2.append({"Salvia splendens", qint16(i), 0});
    jeu::ecrire_fichier(b.hote("jeu.en2"), jeu::en_octets(en2));
    exec_menu(e, 4, 2);
    QCOMPARE(textes(e.panneau.liste_gen[2]), QStringList{"Salvia"});
    // Equal names: each new one goes before the others.
    QCOMPARE(numeros(e.panneau.liste_esp[2]), (QList<qint32>{8, 4, 1}));
    QCOMPARE(e.panneau.liste, (std::array<bool, 3>{false, false, true}));
    QCOMPARE(e.page_fich, qint16(2));
}

// A criteria file of another nomenclature opened in series mode: the
// series page is refilled under that nomenclature, then the selection page
// shows as after any opening.
void TstSerie::ouverture_autre_nomenclature_en_serie() {
    Banc b;
    Etat& e = b.etat;
    b.ecrire_serie(3, SERIE);
    e.ligne_commande = QStringLiteral("/3");
    lance_serie(e);
    QCOMPARE(textes(e.panneau.liste_gen[2]), (QStringList{"Begonia", "Celosia", "Zinnia"}));
    // Nomenclature 2: Salvia (plants 4 to 8, records 1 to 5) and Tagetes
    // (plants 1 to 3, records 6 to 8); the genus file lists Tagetes first.
    jeu::ecrire_fichier(b.hote("jeu.gn2"), "\"Tagetes\",6,3\r\n\"Salvia\",1,5\r\n");
    QList<jeu::Espece> en2;
    for (int i = 4; i <= 8; ++i)
        en2.append({i % 2 ? "Salvia splendens" : "Salvia farinacea", qint16(i), 0});
    for (int i = 1; i <= 3; ++i)
        en2.append({"Tagetes patula", qint16(i), 1});
    jeu::ecrire_fichier(b.hote("jeu.en2"), jeu::en_octets(en2));
    // A hand-made selection of plants 1 and 2; plant 2 is outside the series.
    QByteArray f = " 2 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n";
    for (int i = 1; i <= 8; ++i)
        f += (i == 1 || i == 2 ? "-1 " : " 0 ") + QByteArray(11, ' ') + " 0 \r\n";
    jeu::ecrire_fichier(b.hote("3/1.crt"), f);
    exec_menu(e, 11, 1);
    QVERIFY(b.boites.messages.isEmpty());
    QCOMPARE(e.nomencl, qint16(2));
    QCOMPARE(e.sel[1][1], qint16(1));
    QCOMPARE(e.sel[4][1], qint16(0));
    // The series' plants under the new names: 1 in Tagetes, 4 and 8 in Salvia.
    QCOMPARE(textes(e.panneau.liste_gen[2]), (QStringList{"Salvia", "Tagetes"}));
    QCOMPARE(numeros(e.panneau.liste_gen[2]), (QList<qint32>{1005, 6003}));
    // The selection page, as after any opening, kept inside the series.
    QCOMPARE(e.panneau.liste, (std::array<bool, 3>{false, true, false}));
    QCOMPARE(e.page_fich, qint16(1));
    QCOMPARE(b.marques(), QList<int>{1});
    QCOMPARE(e.panneau.aff1, QString("1"));
    QCOMPARE(textes(e.panneau.liste_gen[1]), QStringList{"Tagetes"});
    QCOMPARE(e.esp_cour, 1);
    QCOMPARE(e.maj_auto, qint16(0));

    // "Liste": the series page, each genus with its own plants of the series.
    exec_bout_fich(e, 2, 0);
    QCOMPARE(e.panneau.liste, (std::array<bool, 3>{false, false, true}));
    choisir_genre(e, 2, 0);
    QCOMPARE(textes(e.panneau.liste_esp[2]), (QStringList{"Salvia farinacea", "Salvia farinacea"}));
    QCOMPARE(numeros(e.panneau.liste_esp[2]), (QList<qint32>{8, 4}));
    QCOMPARE(e.esp_cour, 8);
    choisir_genre(e, 2, 1);
    QCOMPARE(textes(e.panneau.liste_esp[2]), QStringList{"Tagetes patula"});
    QCOMPARE(e.esp_cour, 1);
}

void TstSerie::serie_introuvable_data() {
    QTest::addColumn<bool>("dossier");
    QTest::addColumn<QString>("sous_dossiers"); // of the user folder
    QTest::newRow("fichier absent") << true << "";
    QTest::newRow("sous-dossier absent") << false << "";
    // The path is shown whole, in lines that fit the box.
    QTest::newRow("dossier long") << true << QString("dossier_de_l_utilisateur_au_nom_long\\").repeated(4);
}

// A series that cannot be opened: the program goes on without it and says so.
void TstSerie::serie_introuvable() {
    QFETCH(bool, dossier);
    QFETCH(QString, sous_dossiers);
    Banc b;
    Etat& e = b.etat;
    e.rep_uti += sous_dossiers;
    const QString rep = e.rep_uti;
    if (dossier) QVERIFY(QDir().mkpath(plateforme::Disques::courant().hote(rep + "4")));
    e.ligne_commande = QStringLiteral("/4");
    lance_serie(e);
    QCOMPARE(e.page_liste, qint16(0));
    QCOMPARE(e.rep_uti, rep);
    QCOMPARE(e.panneau.liste, (std::array<bool, 3>{true, false, false}));
    QCOMPARE(e.panneau.lab_serie, QString("Serie 1"));
    const QString chemin = rep + "4\\jeu.4";
    QCOMPARE(b.boites.messages, QStringList{"La série 4 est introuvable :\r\n" + chemin_lisible(chemin) +
                                            "\r\nLe programme démarre sans série.|48|Lumbra Ovra"});
    const QStringList lignes = chemin_lisible(chemin).split('\n');
    QCOMPARE(lignes.join(QString()), chemin);
    for (const QString& l : lignes)
        QVERIFY2(l.size() <= 64, qPrintable(l));
    if (!sous_dossiers.isEmpty()) QVERIFY(lignes.size() > 2);
}

// A series file shorter than the base stops the program, as the other
// files read at start-up do.
void TstSerie::serie_courte() {
    Banc b;
    Etat& e = b.etat;
    b.ecrire_serie(2, "-1 \r\n 0 \r\n");
    e.ligne_commande = QStringLiteral("/2");
    int numero = 0;
    try {
        lance_serie(e);
    } catch (const Erreur& x) {
        numero = x.numero();
    }
    QCOMPARE(numero, int(ERR_FIN_FICHIER));
}

QTEST_GUILESS_MAIN(TstSerie)
#include "tst_serie.moc"
