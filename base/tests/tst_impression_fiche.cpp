// The printed plant sheet, read back line by line, and the messages of a
// failed printout.
#include "impression_fiche.h"
#include "jeu_fiche.h"

using jeu::Jeu;
using jeu::Plante;

namespace {

// One empty observation line: ninety blanks, the width every observation line reaches at least.
const QString B90(90, ' ');

// The lines of the two observation blocks: after the first and the second
// change to size 10, up to the blank line that closes each block.
QPair<QStringList, QStringList> blocs(const QStringList& journal) {
    // Markers are searched from the start, so c is the first size-8 change anywhere; every check
    // waits until all three are known.
    const qsizetype a = journal.indexOf(QStringLiteral("police arial 10"));
    const qsizetype b = journal.indexOf(QStringLiteral("police arial 10"), a + 1);
    const qsizetype c = journal.indexOf(QStringLiteral("police arial 8"));
    // Copies lines from `de` up to, not including, `a_`, with the "10|" prefix removed. A line of
    // any other kind ends the copy and becomes the whole result, marked "? ", so the comparison
    // fails and shows that line.
    auto texte = [&](qsizetype de, qsizetype a_) {
        QStringList l;
        for (qsizetype i = de; i < a_; ++i) {
            if (!journal[i].startsWith(QStringLiteral("10|")))
                return QStringList{QStringLiteral("? ") + journal[i]};
            l << journal[i].mid(3);
        }
        return l;
    };
    // With any marker missing both blocks come back empty, and the caller's comparison fails
    // instead of indexing out of range.
    if (a < 0 || b < 0 || c < 0) return {};
    // Each end is one line short of the next marker, which drops the "10|" blank line that closes
    // the block. With the expected journal of fiche_complete, block one gets seven lines and block
    // two five.
    return {texte(a + 1, b - 1), texte(b + 1, c - 1)};
}

// Returns the first match only. Without one it returns an empty string, which fails against any
// expected text.
QString ligne_qui_commence(const QStringList& journal, const QString& debut) {
    for (const QString& l : journal)
        if (l.startsWith(debut)) return l;
    return QString();
}

} // namespace

class TstImpressionFiche : public QObject {
    Q_OBJECT

  private slots:
    void fiche_complete();
    void observations_data();
    void observations();
    void attrait_et_fleurs_data();
    void attrait_et_fleurs();
    void commande_data();
    void commande();
};

// Builds one fully filled record, prints it and checks the whole journal, from the blank top lines
// through the headings and the two observation blocks to "fin".
void TstImpressionFiche::fiche_complete() {
    Jeu j;
    // This text comes back in the last, "30|" line of the journal.
    j.etat.g_ver = QStringLiteral("2006 Annuelles");
    j.fam(12, jeu::famille("Asteraceae", "Compositae"));
    Plante p;
    p.famille("12").genre(1, "Tagetes").espece(1, "patula").variete(1, "Bonanza").nom_fr("\x8cillet d'Inde");
    p.crit(1, 2).crit(4, 1).crit(3, 1).crit(5, 1).crit(6, 2).crit(2, 3).crit(7, 2).crit(9, 1).crit(10, 1);
    p.crit(12, 2).crit(13, 1).crit(14, 1).crit(16, 2);
    p.multi(21, 1).multi(21, 2).multi(24, 1).multi(24, 2).multi(25, 1).multi(25, 5).multi(26, 2);
    p.multi(27, 2).multi(27, 3).multi(28, 1).multi(29, 2).multi(30, 2).multi(30, 3);
    // Values 6 to 9 of list 22 print as the four months of the effect period; the next loop's
    // values 5 to 10 of list 23 print as the six months under the repeat flowering line.
    for (int m = 6; m <= 9; ++m)
        p.multi(22, m);
    for (int m = 5; m <= 10; ++m)
        p.multi(23, m);
    // The record is stored as sheet 1 and gets its two observation texts. charge(1) then loads it
    // into j.etat, which imp_fiche reads, so it must come last.
    j.plante(1, p.num_fiche(1));
    j.obs(1, jeu::observation("Plante tr\xe8s florif\xe8re.", "Supporte la s\xe9"
                                                              "cheresse."));
    j.charge(1);

    const QString gras = QStringLiteral("police arial 12 gras");
    const QString maigre = QStringLiteral("police arial 12");
    const QStringList attendu{
        "10|",
        "10|",
        "10|",
        gras,
        "10|",
        "10|",
        "10|Asteraceae",
        "police arial 12 italique",
        "10|" + QString("Tagetes").leftJustified(40),
        "10|patula Bonanza",
        maigre,
        "10|" + QString("Œillet d'Inde").leftJustified(50),
        "10|",
        "10|orange, jaune.",
        "10|",
        gras,
        "10|Caractères morphologiques _______________________________________",
        maigre,
        "10|Attrait : Fleurs.",
        "10|Exposition : Soleil, Mi-ombre.",
        "10|Hauteur: 20 à 30 cm, vigueur moyenne.",
        "10|Période d'effet : juin, juillet, août, septembre.",
        "10|Floraison remontante",
        "10|mai, juin, juillet, août, septembre, octobre.",
        "10|Feuille : caduc",
        "10|Fleurs: simples, doubles,  orange",
        "10|Couleur dominante: orange, rouge.",
        "10|",
        gras,
        "10|Utilisation en aérien ___________________________________________",
        maigre,
        "10|jardinières.",
        "10|Port étalé de buissonnant.",
        "10|Intérêt: été saison.",
        "10|",
        gras,
        "10|Utilisation en massif ____________________________________________",
        maigre,
        "10|Plante compacte aspect touffu.",
        "10|Intérêt: été saison.",
        "10|Plantation à partir de mai",
        "10|Tous les 25 cm, soit 16 plante(s) par m²",
        "10|",
        gras,
        "10|Réussite ________________________________________________________",
        maigre,
        "10|Interventions:  pincer.",
        "10|Sol: tout sol",
        "10|Arrosage: modéré",
        "10|",
        gras,
        "10|Observations ____________________________________________________",
        maigre,
        "10|",
        "police arial 10",
        "10|" + QString("Plante très florifère.").leftJustified(90),
        "10|" + B90,
        "10|" + B90,
        "10|" + B90,
        "10|" + B90,
        "10|" + B90,
        "10|" + QString(54, ' '),
        "10|",
        "police arial 10",
        "10|" + QString("Supporte la sécheresse.").leftJustified(90),
        "10|" + B90,
        "10|" + B90,
        "10|" + B90,
        "10|" + QString(36, ' '),
        "10|",
        "police arial 8",
        "30|Cédé de création TAVELO  2006 Annuelles   Tagetes patula Bonanza",
        "fin",
    };
    // The lines are compared one by one up to the shorter length, so the first differing line is
    // reported before any difference in count.
    const QStringList journal = imp_fiche(j.etat).journal();
    for (qsizetype i = 0; i < qMin(journal.size(), attendu.size()); ++i)
        QCOMPARE(journal[i], attendu[i]);
    QCOMPARE(journal.size(), attendu.size());
    // The headings: 65 characters, the one of massed beds 66.
    for (const char* t : {"Caract", "Utilisation en a", "R\xc3\xa9ussite ", "Observations "})
        QCOMPARE(ligne_qui_commence(journal, "10|" + QString::fromUtf8(t)).size(), 3 + 65);
    QCOMPARE(ligne_qui_commence(journal, "10|Utilisation en massif").size(), 3 + 66);
}

void TstImpressionFiche::observations_data() {
    QTest::addColumn<QByteArray>("obs1");
    QTest::addColumn<QByteArray>("obs2");
    QTest::addColumn<QStringList>("lignes1");
    QTest::addColumn<QStringList>("lignes2");
    // An empty first text is padded to 600 characters and cut into 90-character lines, each
    // followed by one dropped blank: 6 × 91 = 546 leaves 54. The second text works the same way on
    // 400: 4 × 91 = 364 leaves 36.
    const QStringList vide1{B90, B90, B90, B90, B90, B90, QString(54, ' ')};
    const QStringList vide2{B90, B90, B90, B90, QString(36, ' ')};
    QTest::newRow("textes vides") << QByteArray() << QByteArray() << vide1 << vide2;

    // The only blank is at 50, so the line runs past 90 to the padding blank at 96, which is
    // dropped. Five lines of 91 then reach 551, and 49 blanks remain.
    const QByteArray t95 = QByteArray(49, 'A') + ' ' + QByteArray(45, 'B');
    QTest::newRow("95 caractères, un blanc à 50")
        << t95 << QByteArray()
        << QStringList{QString::fromLatin1(t95), B90, B90, B90, B90, B90, QString(49, ' ')} << vide2;

    // 59 words of 9 letters and a blank, then one of 10 letters: 600 in all.
    const QString mot = QStringLiteral("abcdefghi ");
    // Each full line ends on the blank at 100 and keeps 99 characters. Five of them use 500, and
    // the last 100 fill the line with no blank left to end it.
    const QString l99 = mot.repeated(9) + QStringLiteral("abcdefghi");
    const QByteArray plein = mot.toLatin1().repeated(59) + "abcdefghij";
    QTest::newRow("600 caractères pleins")
        << plein << QByteArray()
        << QStringList{l99, l99, l99, l99, l99, mot.repeated(9) + QStringLiteral("abcdefghij")} << vide2;

    // The second text is cut to 400 characters, so the 150 Z are never printed, and its four
    // 99-character lines use exactly 400.
    QTest::newRow("second texte de plus de 400")
        << QByteArray() << mot.toLatin1().repeated(40) + QByteArray(150, 'Z') << vide1
        << QStringList{l99, l99, l99, l99};

    // Carriage return and line feed each become one blank, so "\r\n" leaves two blanks between the
    // words.
    QTest::newRow("retour chariot et saut de ligne")
        << QByteArray("Ligne un\r\nLigne deux") << QByteArray("a\rb\nc")
        << QStringList{QString("Ligne un  Ligne deux").leftJustified(90),
                       B90,
                       B90,
                       B90,
                       B90,
                       B90,
                       QString(54, ' ')}
        << QStringList{QString("a b c").leftJustified(90), B90, B90, B90, QString(36, ' ')};

    // A line break just before position 91 becomes the blank that ends the
    // first line.
    QTest::newRow("saut de ligne à la position 91")
        << QByteArray(89, 'a') + "\r\n" + QByteArray(100, 'b') + " c" << QByteArray()
        << QStringList{QString(89, 'a') + ' ',
                       QString(100, 'b'),
                       QString("c").leftJustified(90),
                       B90,
                       B90,
                       B90,
                       QString(44, ' ')}
        << vide2;

    // The first blank from position 91 keeps a colon or a unit on the line
    // of its word: the line goes on to the next blank where it may end.
    QTest::newRow("deux-points après la position 90")
        << QByteArray(88, 'a') + " bleues : l'\xe9pi" << QByteArray()
        << QStringList{QString(88, 'a') + " bleues :",
                       QStringLiteral("l'épi").leftJustified(90),
                       B90,
                       B90,
                       B90,
                       B90,
                       QString(47, ' ')}
        << vide2;
    // The blank at 93 is followed by the unit, so the line ends on the blank at 96. "la" starts at
    // 97, and the remaining lines leave 49 blanks.
    QTest::newRow("unité après la position 90") << QByteArray(87, 'a') + " 1,20 \xb0" + "C la" << QByteArray()
                                                << QStringList{QString(87, 'a') + QStringLiteral(" 1,20 °C"),
                                                               QStringLiteral("la").leftJustified(90),
                                                               B90,
                                                               B90,
                                                               B90,
                                                               B90,
                                                               QString(49, ' ')}
                                                << vide2;

    // Without a blank the whole text stays one line: 600 x, and the second text cut to 400 y.
    QTest::newRow("sans aucun blanc") << QByteArray(600, 'x') << QByteArray(600, 'y')
                                      << QStringList{QString(600, 'x')} << QStringList{QString(400, 'y')};
}

void TstImpressionFiche::observations() {
    QFETCH(QByteArray, obs1);
    QFETCH(QByteArray, obs2);
    QFETCH(QStringList, lignes1);
    QFETCH(QStringList, lignes2);
    Jeu j;
    j.plante(1, Plante().num_fiche(1));
    j.obs(1, jeu::observation(obs1, obs2));
    j.charge(1);
    const auto [b1, b2] = blocs(imp_fiche(j.etat).journal());
    QCOMPARE(b1, lignes1);
    QCOMPARE(b2, lignes2);
}

void TstImpressionFiche::attrait_et_fleurs_data() {
    QTest::addColumn<QList<int>>("attraits");
    QTest::addColumn<QList<int>>("fleurs");
    QTest::addColumn<int>("couleur");
    QTest::addColumn<QString>("attrait");
    QTest::addColumn<QString>("ligne_fleurs");
    // Colour value 2 prints as "orange", as in fiche_complete. Value 0 leaves only the two blanks
    // after "Fleurs:". An empty attraction list prints nothing after "Attrait : ".
    QTest::newRow("aucune valeur") << QList<int>{} << QList<int>{} << 2 << "10|Attrait : "
                                   << "10|Fleurs:  orange";
    QTest::newRow("sans couleur") << QList<int>{} << QList<int>{} << 0 << "10|Attrait : "
                                  << "10|Fleurs:  ";
    QTest::newRow("deux valeurs") << QList<int>{1, 4} << QList<int>{1, 3} << 1
                                  << "10|Attrait : Feuillage, Parfum."
                                  << "10|Fleurs: simples, parfumées,  jaune";
}

void TstImpressionFiche::attrait_et_fleurs() {
    QFETCH(QList<int>, attraits);
    QFETCH(QList<int>, fleurs);
    QFETCH(int, couleur);
    QFETCH(QString, attrait);
    QFETCH(QString, ligne_fleurs);
    Jeu j;
    Plante p;
    for (int v : attraits)
        p.multi(26, v);
    for (int v : fleurs)
        p.multi(24, v);
    // Criterion 12 carries the colour that ends the flowers line. Values 1 and 4 of list 26 and 1
    // and 3 of list 24 give the two names in each line of the "deux valeurs" row.
    j.plante(1, p.crit(12, qint16(couleur)).num_fiche(1));
    j.charge(1);
    const QStringList journal = imp_fiche(j.etat).journal();
    QCOMPARE(ligne_qui_commence(journal, "10|Attrait"), attrait);
    QCOMPARE(ligne_qui_commence(journal, "10|Fleurs"), ligne_fleurs);
}

void TstImpressionFiche::commande_data() {
    QTest::addColumn<int>("retour");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("imprimé") << 0 << QStringList{};
    // Only 482 has its own message; any other nonzero return, such as 75 or 484, gets the general
    // message with its number.
    QTest::newRow("pas d'imprimante") << 482 << QStringList{"l'imprimante est introuvable !|16|Erreur"};
    QTest::newRow("autre erreur") << 75 << QStringList{"Une erreur N° 75 s'est produite|16|Erreur"};
    QTest::newRow("travail refusé") << 484 << QStringList{"Une erreur N° 484 s'est produite|16|Erreur"};
}

void TstImpressionFiche::commande() {
    QFETCH(int, retour);
    QFETCH(QStringList, messages);
    Jeu j;
    j.plante(1, Plante().genre(1, "Salvia").num_fiche(1));
    j.charge(1);
    // The command returns true only for a zero return. The printout is attempted exactly once in
    // every row, and the journal it hands over matches imp_fiche's own and ends with "fin".
    j.ihm.retour_impression = retour;
    QCOMPARE(commande_imp_fiche(j.etat), retour == 0);
    QCOMPARE(j.ihm.impressions, 1);
    QCOMPARE(j.ihm.dernier_journal, imp_fiche(j.etat).journal());
    QCOMPARE(j.ihm.dernier_journal.last(), QString("fin"));
    QCOMPARE(j.ihm.messages, messages);
}

QTEST_GUILESS_MAIN(TstImpressionFiche)
#include "tst_impression_fiche.moc"
