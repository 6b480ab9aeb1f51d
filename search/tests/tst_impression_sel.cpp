// The printed selection list: its dialog's text, the journal of the
// printout line by line (page breaks, footers, the description's lines),
// the lists it leaves, its failures and the road from the menu.
#include "../../base/tests/jeu_listes.h"
#include "ihm_recherche_note.h"

#include "description.h"
#include "etat_recherche.h"
#include "fichier_rec.h"
#include "impression_sel.h"
#include "menus.h"
#include "selection.h"

#include <QtTest>

namespace {

using Genres = QList<QPair<QString, int>>;

const QString PIED = QStringLiteral("30|Cédé de création TAVELO  2026 Annuelles");

// Notes what reaches the printer and the message boxes, and answers for the
// printed lines of a text: the text whole, or as many lines as hauteurs
// gives for it, "<text> [1]", "<text> [2]" and so on.
struct IhmImprimante : jeu::IhmTemoin {
    int retour = 0;
    int impressions = 0;
    QStringList journal;
    QStringList messages;
    QHash<QString, int> hauteurs;
    // "size|column|text" of every text measured.
    QStringList mesures;
    int imprimer(const plateforme::Impression& doc) override {
        ++impressions;
        journal = doc.journal();
        return retour;
    }
    QStringList lignes_imprimees(const plateforme::OpImpression& police, const QString& texte,
                                 int colonne) override {
        mesures << QStringLiteral("%1 %2|%3|%4").arg(police.nom).arg(police.taille).arg(colonne).arg(texte);
        const int n = hauteurs.value(texte, 1);
        if (n == 1) return {texte};
        QStringList l;
        for (int k = 1; k <= n; ++k)
            l << QStringLiteral("%1 [%2]").arg(texte).arg(k);
        return l;
    }
    void message(const QString& t, int code, const QString& titre) override {
        messages << QStringLiteral("%1|%2|%3").arg(t).arg(code).arg(titre);
    }
};

// The state on the eight plants of jeu_listes, with the search side.
struct Banc {
    QTemporaryDir dir;
    Etat etat;
    IhmImprimante ihm;
    Recherche recherche;
    IhmRechercheNote fenetres;
    explicit Banc(bool donnees = true) {
        etat.ihm = &ihm;
        etat.recherche = &recherche;
        etat.g_ver = QStringLiteral("2026 Annuelles");
        fenetres.installer(etat);
        if (donnees) {
            jeu::preparer(etat, dir);
            charge_idx_genre(etat);
            remp_liste_gen(etat, 0, 1);
        }
    }
    void selection(const QList<int>& plantes) {
        for (size_t i = 1; i < etat.sel.size(); ++i)
            etat.sel[i][0] = plantes.contains(int(i)) ? -1 : 0;
        remp_liste_sel(etat);
    }
    QString& Text1() { return etat_rech(etat).Text1; }
};

// A data set of genera holding the given numbers of species, the plants
// numbered in that order, species "<genus> sp01" and so on.
void genres(Banc& b, const Genres& g) {
    const QString d = b.dir.path() + QLatin1Char('/');
    QByteArray dat, en, gn;
    int n = 0;
    for (qsizetype k = 0; k < g.size(); ++k) {
        const auto& [nom, nombre] = g[k];
        gn += "\"" + nom.toLatin1() + "\"," + QByteArray::number(n + 1) + "," + QByteArray::number(nombre) +
              "\r\n";
        for (int s = 1; s <= nombre; ++s) {
            ++n;
            t_fiche f;
            f.genre[1] = nom;
            f.espece[1] = QStringLiteral("sp%1").arg(s, 2, 10, QLatin1Char('0'));
            dat += f.ecrire();
            en += t_liste{nom + QStringLiteral(" sp%1").arg(s, 2, 10, QLatin1Char('0')), qint16(n), qint16(k)}
                      .ecrire();
        }
    }
    jeu::ecrire_fichier(d + "jeu.dat", dat);
    jeu::ecrire_fichier(d + "jeu.en1", en);
    jeu::ecrire_fichier(d + "jeu.gn1", gn);
    jeu::ecrire_fichier(d + "famill.dat", QByteArray());
    jeu::ecrire_fichier(d + "jeu.obs", QByteArray());
    Etat& e = b.etat;
    e.rep_data = plateforme::Disques::courant().windows(b.dir.path()) + QLatin1Char('\\');
    e.rep_uti = e.rep_data;
    e.nom_base = QStringLiteral("jeu");
    e.nb_esp = qint16(n);
    e.sel.assign(size_t(n) + 1, {-1, 0, 0});
    e.serie_marq.assign(size_t(n) + 1, 0);
    charge_idx_genre(e);
    remp_liste_gen(e, 0, 1);
    remp_liste_sel(e);
}

// The journal a printout should give: the first page opens with the
// description (its pieces, then a blank line) and every page closes with
// the footer; later pages open with two blank lines.
QStringList attendu(const QStringList& description, const QList<QStringList>& pages) {
    QStringList j{"police arial 12", "1|", "1|"};
    for (const QString& l : description)
        j << QStringLiteral("1|") + l;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        if (p > 0)
            j << "page"
              << "police arial 12"
              << "1|"
              << "1|";
        j << pages[p];
        j << "1|"
          << "police arial 8" << PIED;
    }
    j << "fin";
    return j;
}

QStringList especes(const QString& genre, int de, int a) {
    QStringList l;
    for (int s = de; s <= a; ++s)
        l << QStringLiteral("15|%1 sp%2").arg(genre).arg(s, 2, 10, QLatin1Char('0'));
    return l;
}

// The printed lines de to a of a text the printer breaks over many.
QStringList morceaux(int colonne, const QString& texte, int de, int a) {
    QStringList l;
    for (int k = de; k <= a; ++k)
        l << QStringLiteral("%1|%2 [%3]").arg(colonne).arg(texte).arg(k);
    return l;
}

} // namespace

class TstImpressionSel : public QObject {
    Q_OBJECT

  private slots:
    void activation_data();
    void activation();
    void boutons();
    void journal();
    void pages_data();
    void pages();
    void lignes_mesurees();
    void description_longue();
    void inverser();
    void echecs_data();
    void echecs();
    void echec_en_route();
    void par_le_menu();
    void annule_par_le_menu();
    void selection_vide();
};

void TstImpressionSel::activation_data() {
    QTest::addColumn<bool>("garder");
    QTest::addColumn<int>("multi");
    QTest::addColumn<QString>("texte");
    QTest::newRow("selection personnalisee")
        << true << 1 << QStringLiteral("Sélection personnalisée ...\r\n");
    QTest::newRow("criteres") << false << 1
                              << QStringLiteral("Hauteur = basse\r\nCouleur = rouge\r\n--- ou blanc\r\n");
    QTest::newRow("rien") << false << 0 << QString();
}

void TstImpressionSel::activation() {
    QFETCH(bool, garder);
    QFETCH(int, multi);
    QFETCH(QString, texte);
    Banc b(false);
    Etat& e = b.etat;
    e.garder_sel = garder;
    e.op1[1] = qint16(multi);
    e.lib_crit[1] = {"Hauteur", "basse"};
    e.crit_val[1] = 1;
    e.lib_crit[27] = {"Couleur", "rouge", "jaune", "blanc"};
    e.crit_multi[27][1] = e.crit_multi[27][3] = 1;
    b.Text1() = QStringLiteral("texte modifié");
    f_imp_Form_Activate(e);
    QCOMPARE(b.Text1(), texte);
    QVERIFY(b.fenetres.appels.contains(QStringLiteral("rafraichir %1").arg(int(Dialogue::f_imp))));
}

void TstImpressionSel::boutons() {
    Banc b(false);
    b.etat.dial_ret = 5;
    f_imp_Command1_Click(b.etat, 1);
    QCOMPARE(b.etat.dial_ret, qint16(-1));
    f_imp_Command1_Click(b.etat, 0);
    QCOMPARE(b.etat.dial_ret, qint16(0));
    const QString cacher = QStringLiteral("cacher %1").arg(int(Dialogue::f_imp));
    QCOMPARE(b.fenetres.appels, (QStringList{cacher, cacher}));
}

void TstImpressionSel::journal() {
    Banc b;
    Etat& e = b.etat;
    b.selection({1, 2, 4, 6, 7});
    // The user looks at the last genus of the page before printing.
    choisir_genre(e, 1, 2);
    QCOMPARE(e.esp_cour, 6);
    b.Text1() = QStringLiteral("Genre commence par B\r\nou Z\r\n");
    imp_sel(e);
    QCOMPARE(b.ihm.impressions, 1);
    QCOMPARE(b.ihm.journal,
             attendu({"Genre commence par B", "ou Z", "", ""},
                     {{"10|Begonia", "15|Begonia elatior", "15|Begonia rex", "15|Begonia semperflorens",
                       "10|Celosia", "15|Celosia argentea", "10|Zinnia", "15|Zinnia elegans"}}));
    QVERIFY(b.ihm.messages.isEmpty());
    // The page's first genus is selected again, with its first species.
    QCOMPARE(e.panneau.liste_gen[1].index(), 0);
    QCOMPARE(jeu::numeros(e.panneau.liste_esp[1]), (QList<qint32>{7, 2, 1}));
    QCOMPARE(e.panneau.liste_esp[1].index(), 0);
    QCOMPARE(e.esp_cour, 7);
    QCOMPARE(e.fiche.genre.trimmed(), QStringLiteral("Begonia"));
    QCOMPARE(e.nb_sel, qint16(5));
}

using Hauteurs = QHash<QString, int>;

void TstImpressionSel::pages_data() {
    QTest::addColumn<Genres>("donnees");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("description");
    QTest::addColumn<QList<QStringList>>("pages");
    // Printed lines of the texts the printer breaks over several.
    QTest::addColumn<Hauteurs>("hauteurs");

    const QString g = QStringLiteral("Salvia");
    const Hauteurs une;
    QTest::newRow("60 especes: 43 puis 17")
        << Genres{{g, 60}} << QString() << QStringList{"", ""}
        << QList<QStringList>{QStringList{"10|Salvia"} + especes(g, 1, 43), especes(g, 44, 60)} << une;
    QTest::newRow("43 especes: une page")
        << Genres{{g, 43}} << QString() << QStringList{"", ""}
        << QList<QStringList>{QStringList{"10|Salvia"} + especes(g, 1, 43)} << une;
    QTest::newRow("99 especes: 43, 51, 5") << Genres{{g, 99}} << QString() << QStringList{"", ""}
                                           << QList<QStringList>{QStringList{"10|Salvia"} + especes(g, 1, 43),
                                                                 especes(g, 44, 94), especes(g, 95, 99)}
                                           << une;
    // Up to six lines of description stand in the counter's start: the
    // page breaks where it does without one.
    QTest::newRow("description d'une ligne")
        << Genres{{g, 60}} << QStringLiteral("Sélection personnalisée ...\r\n")
        << QStringList{"Sélection personnalisée ...", "", ""}
        << QList<QStringList>{QStringList{"10|Salvia"} + especes(g, 1, 43), especes(g, 44, 60)} << une;
    QTest::newRow("description de trois lignes")
        << Genres{{g, 60}} << QStringLiteral("a\r\nb\r\nc\r\n") << QStringList{"a", "b", "c", "", ""}
        << QList<QStringList>{QStringList{"10|Salvia"} + especes(g, 1, 43), especes(g, 44, 60)} << une;
    QTest::newRow("description de six lignes")
        << Genres{{g, 60}} << QStringLiteral("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n")
        << QStringList{"a", "b", "c", "d", "e", "f", "", ""}
        << QList<QStringList>{QStringList{"10|Salvia"} + especes(g, 1, 43), especes(g, 44, 60)} << une;
    // Lines beyond the sixth count: the break comes one species sooner for
    // each.
    QTest::newRow("description de sept lignes")
        << Genres{{g, 60}} << QStringLiteral("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\n")
        << QStringList{"a", "b", "c", "d", "e", "f", "g", "", ""}
        << QList<QStringList>{QStringList{"10|Salvia"} + especes(g, 1, 42), especes(g, 43, 60)} << une;
    // A last line without its line break counts as well.
    QTest::newRow("description de dix lignes sans fin de ligne")
        << Genres{{g, 60}} << QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9\n10")
        << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", ""}
        << QList<QStringList>{QStringList{"10|Salvia"} + especes(g, 1, 39), especes(g, 40, 60)} << une;
    QTest::newRow("description sans fin de ligne")
        << Genres{{g, 60}} << QStringLiteral("a\nb") << QStringList{"a", "b", ""}
        << QList<QStringList>{QStringList{"10|Salvia"} + especes(g, 1, 43), especes(g, 44, 60)} << une;
    // A genus line that reaches the limit is not tested: its first species
    // still goes on the page.
    const QString z = QStringLiteral("Zinnia");
    QTest::newRow("genre a la limite") << Genres{{g, 42}, {z, 5}} << QString() << QStringList{"", ""}
                                       << QList<QStringList>{QStringList{"10|Salvia"} + especes(g, 1, 42) +
                                                                 QStringList{"10|Zinnia"} + especes(z, 1, 1),
                                                             especes(z, 2, 5)}
                                       << une;
    // A page that ends with a genus's last species: the next genus opens the
    // next page.
    QTest::newRow("genre en tete de page") << Genres{{g, 43}, {z, 2}} << QString() << QStringList{"", ""}
                                           << QList<QStringList>{QStringList{"10|Salvia"} + especes(g, 1, 43),
                                                                 QStringList{"10|Zinnia"} + especes(z, 1, 2)}
                                           << une;

    // Lines the printer breaks over several count for every printed line.
    // A species of three printed lines two species before the limit fills
    // the page.
    QTest::newRow("espece sur trois lignes")
        << Genres{{g, 60}} << QString() << QStringList{"", ""}
        << QList<QStringList>{QStringList{"10|Salvia"} + especes(g, 1, 41), especes(g, 42, 60)}
        << Hauteurs{{"Salvia sp41", 3}};
    // One that would run past the page's last line opens the next page.
    QTest::newRow("espece qui ne tient plus")
        << Genres{{g, 60}} << QString() << QStringList{"", ""}
        << QList<QStringList>{QStringList{"10|Salvia"} + especes(g, 1, 42), especes(g, 43, 60)}
        << Hauteurs{{"Salvia sp43", 3}};
    // Every species on two lines: 22 on the first page, 26 on the next.
    Hauteurs deux;
    for (int k = 1; k <= 60; ++k)
        deux.insert(QStringLiteral("Salvia sp%1").arg(k, 2, 10, QLatin1Char('0')), 2);
    QTest::newRow("especes sur deux lignes")
        << Genres{{g, 60}} << QString() << QStringList{"", ""}
        << QList<QStringList>{QStringList{"10|Salvia"} + especes(g, 1, 22), especes(g, 23, 48),
                              especes(g, 49, 60)}
        << deux;
    QTest::newRow("genre sur deux lignes")
        << Genres{{g, 60}} << QString() << QStringList{"", ""}
        << QList<QStringList>{QStringList{"10|Salvia"} + especes(g, 1, 42), especes(g, 43, 60)}
        << Hauteurs{{"Salvia", 2}};
    // A genus of two lines just before the limit: with its first species it
    // would run past the page's last line, so both open the next page.
    QTest::newRow("genre de deux lignes a la limite")
        << Genres{{g, 42}, {z, 5}} << QString() << QStringList{"", ""}
        << QList<QStringList>{QStringList{"10|Salvia"} + especes(g, 1, 42),
                              QStringList{"10|Zinnia"} + especes(z, 1, 5)}
        << Hauteurs{{"Zinnia", 2}};
    // So does a genus whose first species takes two lines.
    QTest::newRow("premiere espece de deux lignes a la limite")
        << Genres{{g, 42}, {z, 5}} << QString() << QStringList{"", ""}
        << QList<QStringList>{QStringList{"10|Salvia"} + especes(g, 1, 42),
                              QStringList{"10|Zinnia"} + especes(z, 1, 5)}
        << Hauteurs{{"Zinnia sp01", 2}};
    // A typed line of the description that the printer breaks: its printed
    // lines count with the others, the first six standing in the start.
    QTest::newRow("description de six lignes imprimees")
        << Genres{{g, 60}} << QStringLiteral("a\r\nune longue ligne\r\nc\r\n")
        << QStringList{"a", "une longue ligne", "c", "", ""}
        << QList<QStringList>{QStringList{"10|Salvia"} + especes(g, 1, 43), especes(g, 44, 60)}
        << Hauteurs{{"une longue ligne", 4}};
    QTest::newRow("description de dix lignes imprimees")
        << Genres{{g, 60}} << QStringLiteral("a\r\nune longue ligne\r\nc\r\n")
        << QStringList{"a", "une longue ligne", "c", "", ""}
        << QList<QStringList>{QStringList{"10|Salvia"} + especes(g, 1, 39), especes(g, 40, 60)}
        << Hauteurs{{"une longue ligne", 8}};

    // A text longer than a whole page is broken across pages at its printed
    // lines: every page ends with its footer, every later page opens with
    // its two blank lines, and the text goes on where it stands. A pasted
    // description line of 200 printed lines: six in the counter's start and
    // 44 on the first page, 51 on each later one.
    const QString l = QStringLiteral("longue");
    QTest::newRow("description plus longue qu'une page")
        << Genres{{g, 3}} << QStringLiteral("longue\r\n") << QStringList{}
        << QList<QStringList>{morceaux(1, l, 1, 50), morceaux(1, l, 51, 101), morceaux(1, l, 102, 152),
                              morceaux(1, l, 153, 200) + QStringList{"1|", "1|", "10|Salvia"} +
                                  especes(g, 1, 1),
                              especes(g, 2, 3)}
        << Hauteurs{{l, 200}};
    // A species of 120 lines after nine others: 34 of them on the first
    // page, 51 on the second, 35 on the third, and the list goes on.
    const QString e = QStringLiteral("Salvia sp10");
    QTest::newRow("espece plus longue qu'une page")
        << Genres{{g, 60}} << QString() << QStringList{"", ""}
        << QList<QStringList>{QStringList{"10|Salvia"} + especes(g, 1, 9) + morceaux(15, e, 1, 34),
                              morceaux(15, e, 35, 85), morceaux(15, e, 86, 120) + especes(g, 11, 26),
                              especes(g, 27, 60)}
        << Hauteurs{{e, 120}};
    // A genus at the foot of the page keeps the beginning of such a species.
    const QString z1 = QStringLiteral("Zinnia sp01");
    QTest::newRow("premiere espece plus longue qu'une page")
        << Genres{{g, 42}, {z, 3}} << QString() << QStringList{"", ""}
        << QList<QStringList>{QStringList{"10|Salvia"} + especes(g, 1, 42) + QStringList{"10|Zinnia"} +
                                  morceaux(15, z1, 1, 1),
                              morceaux(15, z1, 2, 52), morceaux(15, z1, 53, 100) + especes(z, 2, 3)}
        << Hauteurs{{z1, 100}};
}

void TstImpressionSel::pages() {
    QFETCH(Genres, donnees);
    QFETCH(QString, texte);
    QFETCH(QStringList, description);
    QFETCH(QList<QStringList>, pages);
    QFETCH(Hauteurs, hauteurs);
    Banc b(false);
    genres(b, donnees);
    b.Text1() = texte;
    b.ihm.hauteurs = hauteurs;
    imp_sel(b.etat);
    const QStringList j = b.ihm.journal;
    const QStringList a = attendu(description, pages);
    for (qsizetype i = 0; i < qMin(j.size(), a.size()); ++i)
        QCOMPARE(QStringLiteral("%1: %2").arg(i).arg(j[i]), QStringLiteral("%1: %2").arg(i).arg(a[i]));
    QCOMPARE(j.size(), a.size());
}

// Every line of the list and of the description is measured in the font in
// force at its own column; the blank lines and the footer are not.
void TstImpressionSel::lignes_mesurees() {
    Banc b;
    b.selection({1, 2, 4, 6, 7});
    b.Text1() = QStringLiteral("Genre commence par B\r\nou Z\r\n");
    imp_sel(b.etat);
    QCOMPARE(b.ihm.mesures, (QStringList{"arial 12|1|Genre commence par B", "arial 12|1|ou Z",
                                         "arial 12|10|Begonia", "arial 12|15|Begonia elatior",
                                         "arial 12|15|Begonia rex", "arial 12|15|Begonia semperflorens",
                                         "arial 12|10|Celosia", "arial 12|15|Celosia argentea",
                                         "arial 12|10|Zinnia", "arial 12|15|Zinnia elegans"}));
}

void TstImpressionSel::description_longue() {
    // A description longer than the first page breaks inside itself: its
    // first six lines stand in the counter's start, the 44 that follow
    // reach the limit, and the ten others open the second page, where
    // they count, with its ending empty line and its blank line.
    Banc b(false);
    const QString g = QStringLiteral("Salvia");
    genres(b, {{g, 60}});
    QStringList lignes;
    for (int i = 1; i <= 60; ++i)
        lignes << QStringLiteral("ligne %1").arg(i);
    b.Text1() = lignes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    imp_sel(b.etat);
    QStringList p1{"police arial 12", "1|", "1|"};
    for (int i = 1; i <= 50; ++i)
        p1 << QStringLiteral("1|ligne %1").arg(i);
    p1 << "1|"
       << "police arial 8" << PIED << "page"
       << "police arial 12"
       << "1|"
       << "1|";
    for (int i = 51; i <= 60; ++i)
        p1 << QStringLiteral("1|ligne %1").arg(i);
    // Counter 13 after the description, 15 after its two empty lines, 16
    // after the genus: 38 species reach 54.
    p1 << "1|"
       << "1|"
       << "10|Salvia";
    p1 << especes(g, 1, 38) << "1|"
       << "police arial 8" << PIED << "page"
       << "police arial 12"
       << "1|"
       << "1|";
    p1 << especes(g, 39, 60) << "1|"
       << "police arial 8" << PIED << "fin";
    QCOMPARE(b.ihm.journal, p1);
}

void TstImpressionSel::inverser() {
    Banc b;
    Etat& e = b.etat;
    cocher_op1(e, 3, 1);
    b.selection({1, 2, 3, 5, 6, 7});
    QCOMPARE(e.nb_sel, qint16(2));
    b.Text1().clear();
    imp_sel(e);
    QCOMPARE(b.ihm.journal, attendu({"", ""}, {{"10|Celosia", "15|Celosia argentea", "10|Zinnia",
                                                "15|Zinnia angustifolia"}}));
}

void TstImpressionSel::echecs_data() {
    QTest::addColumn<int>("retour");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("imprime") << 0 << QStringList{};
    QTest::newRow("sans imprimante") << 482 << QStringList{"l'imprimante est introuvable !|16|Erreur"};
    QTest::newRow("autre") << 75 << QStringList{"Une erreur N° 75 s'est produite|16|Erreur"};
    QTest::newRow("travail refuse") << 484 << QStringList{"Une erreur N° 484 s'est produite|16|Erreur"};
}

void TstImpressionSel::echecs() {
    QFETCH(int, retour);
    QFETCH(QStringList, messages);
    Banc b;
    b.selection({3, 4});
    b.ihm.retour = retour;
    imp_sel(b.etat);
    QCOMPARE(b.ihm.impressions, 1);
    QCOMPARE(b.ihm.messages, messages);
}

void TstImpressionSel::echec_en_route() {
    Banc b;
    Etat& e = b.etat;
    b.selection({1, 6});
    // A genus entry that names no species record: the layout stops there.
    e.panneau.liste_gen[1].ajouter(QStringLiteral("Hors liste"), 2);
    QCOMPARE(jeu::textes(e.panneau.liste_gen[1]), (QStringList{"Begonia", "Hors liste", "Zinnia"}));
    imp_sel(e);
    QCOMPARE(b.ihm.impressions, 0);
    QCOMPARE(b.ihm.messages, QStringList{"Une erreur N° 9 s'est produite|16|Erreur"});
    QCOMPARE(e.panneau.liste_gen[1].index(), 1);
}

void TstImpressionSel::par_le_menu() {
    Banc b;
    Etat& e = b.etat;
    b.selection({4, 8});
    e.sel_manu = 1;
    // The user replaces the description, then "Ok".
    b.fenetres.actions[Dialogue::f_imp] << [&b](Etat& et) {
        f_imp_Form_Activate(et);
        QCOMPARE(b.Text1(), QStringLiteral("Sélection personnalisée ...\r\n"));
        b.Text1() = QStringLiteral("Pour le massif du parc");
        f_imp_Command1_Click(et, 1);
    };
    exec_menu(e, 3, 1);
    QCOMPARE(b.ihm.journal,
             attendu({"Pour le massif du parc", ""},
                     {{"10|Celosia", "15|Celosia argentea", "10|Zinnia", "15|Zinnia angustifolia"}}));
    QVERIFY(b.fenetres.visibles.isEmpty());
    // The next showing starts again from the description.
    f_imp_Form_Activate(e);
    QCOMPARE(b.Text1(), QStringLiteral("Sélection personnalisée ...\r\n"));
}

void TstImpressionSel::annule_par_le_menu() {
    Banc b;
    Etat& e = b.etat;
    b.selection({1, 4, 8});
    choisir_genre(e, 1, 2);
    b.fenetres.actions[Dialogue::f_imp] << [](Etat& et) {
        f_imp_Form_Activate(et);
        f_imp_Command1_Click(et, 0);
    };
    exec_menu(e, 3, 1);
    QCOMPARE(b.ihm.impressions, 0);
    QCOMPARE(e.panneau.liste_gen[1].index(), 2);
    QCOMPARE(e.esp_cour, 8);
}

void TstImpressionSel::selection_vide() {
    Banc b;
    b.selection({});
    exec_menu(b.etat, 3, 1);
    QCOMPARE(b.fenetres.appels, QStringList{QStringLiteral("montrer %1").arg(int(Dialogue::f_messag))});
    QCOMPARE(b.ihm.impressions, 0);
}

QTEST_GUILESS_MAIN(TstImpressionSel)
#include "tst_impression_sel.moc"
