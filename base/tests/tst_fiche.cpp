// Loading a plant and composing the captions of its sheet, from plant,
// family and observation records written byte by byte.
#include "jeu_fiche.h"

using jeu::Jeu;
using jeu::Plante;

// Checks how a sheet is loaded from plant, family and observation records that `Jeu` writes to the
// data files, and how its captions, lists, colours and flags are composed. Each `*_data` slot
// supplies rows that Qt Test feeds, one at a time, to the slot of the same name without the
// suffix; that slot reads them with `QFETCH`. Every check builds a fresh `Jeu`, writes records
// with `plante`, `fam` and `obs`, calls `charge` with a plant number, then inspects `etat.fiche`,
// `etat.panneau`, `etat.nom_tri` and the zones recorded in `ihm.zones`. Several checks load a
// second plant after a first one, to show that nothing from the earlier sheet survives.
class TstFiche : public QObject {
    Q_OBJECT

  private slots:
    void phrases_data();
    void phrases();
    void valeurs_data();
    void valeurs();
    void densite_data();
    void densite();
    void listes();
    void listes_videes_apres_une_plante();
    void bulle_data();
    void bulle();
    void calendriers();
    void icones_data();
    void icones();
    void valeurs_hors_controles();
    void famille_data();
    void famille();
    void nomenclature_data();
    void nomenclature();
    void textes_et_rafraichissement();
    void plante_hors_limites_data();
    void plante_hors_limites();
    void observation_absente_data();
    void observation_absente();
    void page_data();
    void page();
    void boite_photo_data();
    void boite_photo();
};

// Each row sets two criteria (`ca`/`va` and `cb`/`vb`) that form one sentence in `cu_val[cible]`;
// the pairs are 1 with 4, 3 with 5, and 6 with 2. A value of 0 drops its half of the sentence. For
// example, criterion 1 at 2 with criterion 4 at 1 gives "20 à 30 cm, vigueur moyenne.", while 1 at
// 0 leaves only the caption of 4's value.
void TstFiche::phrases_data() {
    QTest::addColumn<int>("ca");
    QTest::addColumn<int>("va");
    QTest::addColumn<int>("cb");
    QTest::addColumn<int>("vb");
    QTest::addColumn<int>("cible");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("hauteur et vigueur") << 1 << 2 << 4 << 1 << 1 << "20 à 30 cm, vigueur moyenne.";
    QTest::newRow("hauteur seule") << 1 << 2 << 4 << 0 << 1 << "20 à 30 cm.";
    QTest::newRow("vigueur seule") << 1 << 0 << 4 << 2 << 1 << "forte.";
    QTest::newRow("ni hauteur ni vigueur") << 1 << 0 << 4 << 0 << 1 << "";
    QTest::newRow("plante et aspect") << 3 << 1 << 5 << 1 << 3 << "Plante compacte aspect touffu.";
    QTest::newRow("plante seule") << 3 << 2 << 5 << 0 << 3 << "vigoureuse.";
    QTest::newRow("aspect seul") << 3 << 0 << 5 << 2 << 3 << "léger.";
    QTest::newRow("ni plante ni aspect") << 3 << 0 << 5 << 0 << 3 << "";
    QTest::newRow("port et forme") << 6 << 2 << 2 << 3 << 6 << "Port étalé de buissonnant.";
    QTest::newRow("port seul") << 6 << 1 << 2 << 0 << 6 << "Port buissonnant.";
    QTest::newRow("forme seule") << 6 << 0 << 2 << 2 << 6 << "étalé.";
}

void TstFiche::phrases() {
    QFETCH(int, ca);
    QFETCH(int, va);
    QFETCH(int, cb);
    QFETCH(int, vb);
    QFETCH(int, cible);
    QFETCH(QString, attendu);
    Jeu j;
    j.plante(1, Plante().crit(ca, qint16(va)).crit(cb, qint16(vb)).num_fiche(1));
    // The plant points at sheet 1, so observation record 1 is written with empty texts and the
    // lookup finds a record.
    j.obs(1, jeu::observation("", ""));
    j.charge(1);
    QCOMPARE(j.etat.fiche.cu_val[cible], attendu);
    // The second value of a sentence keeps its own caption.
    QCOMPARE(j.etat.fiche.cu_val[cb], vb ? j.etat.lib_crit[cb][vb] : QString());
}

// One criterion per row. Criteria 9 and 14 get a title before the value, 13 shows only at value 1,
// and 16 keeps its prefix even with no value. The caption of 11 is emptied because only criterion
// 10 fills it. Values above 20 or below 1, including 300 for a titled criterion, give an empty
// caption.
void TstFiche::valeurs_data() {
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("cible");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("valeur sans titre") << 8 << 2 << 8 << "c8v2";
    QTest::newRow("critère 9 titré") << 9 << 1 << 9 << "Sol: tout sol";
    QTest::newRow("critère 14 titré") << 14 << 2 << 14 << "Arrosage: abondant";
    QTest::newRow("13 à la valeur 1") << 13 << 1 << 13 << "remontante";
    QTest::newRow("13 à une autre valeur") << 13 << 2 << 13 << "";
    QTest::newRow("16 avec valeur") << 16 << 2 << 16 << "à partir de mai";
    QTest::newRow("16 sans valeur") << 16 << 0 << 16 << "à partir de ";
    QTest::newRow("libellé du 11 remplacé") << 11 << 3 << 11 << "";
    QTest::newRow("valeur au-delà de 20") << 8 << 21 << 8 << "";
    QTest::newRow("valeur négative") << 8 << -4 << 8 << "";
    QTest::newRow("9 au-delà de 20") << 9 << 300 << 9 << "";
}

void TstFiche::valeurs() {
    QFETCH(int, c);
    QFETCH(int, v);
    QFETCH(int, cible);
    QFETCH(QString, attendu);
    Jeu j;
    j.plante(1, Plante().crit(c, qint16(v)).num_fiche(1));
    j.charge(1);
    QCOMPARE(j.etat.fiche.cu_val[cible], attendu);
}

// Criterion 10's value caption holds a spacing text; with criterion 11 set, `cu_val[11]` becomes
// the density sentence. The counts match 10000 divided by the squared spacing, rounded to nearest:
// 15 cm gives 44.4, so 44, and 60 cm gives 2.78, so 3. A comma ends the number, so "12,5" counts
// as 12, giving 69. Blanks are skipped and a point is a decimal, so " 1 2.5" counts as 12.5,
// giving 64. No number, or a zero, leaves the caption empty.
void TstFiche::densite_data() {
    QTest::addColumn<int>("v");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("25 cm") << 1 << "Tous les 25 cm, soit 16 plante(s) par m²";
    QTest::newRow("15 cm") << 2 << "Tous les 15 cm, soit 44 plante(s) par m²";
    QTest::newRow("30 cm") << 3 << "Tous les 30 cm, soit 11 plante(s) par m²";
    QTest::newRow("40 cm") << 4 << "Tous les 40 cm, soit 6 plante(s) par m²";
    QTest::newRow("60 cm") << 5 << "Tous les 60 cm, soit 3 plante(s) par m²";
    QTest::newRow("virgule finit le nombre") << 8 << "Tous les 12,5 cm, soit 69 plante(s) par m²";
    QTest::newRow("blancs et point") << 9 << "Tous les  1 2.5cm, soit 64 plante(s) par m²";
    QTest::newRow("sans nombre") << 6 << "";
    QTest::newRow("nombre nul") << 7 << "";
    QTest::newRow("sans valeur") << 0 << "";
}

void TstFiche::densite() {
    QFETCH(int, v);
    QFETCH(QString, attendu);
    Jeu j;
    j.plante(1, Plante().crit(10, qint16(v)).crit(11, 2).num_fiche(1));
    j.charge(1);
    QCOMPARE(j.etat.fiche.cu_val[11], attendu);
}

// Multi-valued criteria 24 to 30 each build a list caption from the captions of their set values,
// joined by commas and closed by a period.
void TstFiche::listes() {
    Jeu j;
    Plante p;
    p.multi(25, 1).multi(25, 3).multi(25, 6).multi(25, 2, 2); // a flag of 2 is not set
    p.multi(30, 2).multi(28, 1).multi(28, 3).multi(24, 2).multi(29, 1).multi(29, 2);
    p.multi(26, 1).multi(26, 4).multi(27, 2);
    j.plante(1, p.num_fiche(1));
    j.charge(1);
    const Fiche& f = j.etat.fiche;
    // Criterion 25 is split over two captions: its lower values go to `cm2` and the higher ones to
    // `CM6`.
    QCOMPARE(f.cm2, QString("jardinières, vasques."));
    QCOMPARE(f.CM6, QString("massifs."));
    QCOMPARE(f.cm12, QString("orange."));
    QCOMPARE(f.cm4, QString("Interventions:  pincer, supprimer les fleurs fanées."));
    QCOMPARE(f.cm5, QString("Fleurs: doubles."));
    QCOMPARE(f.CM10, QString("orange."));
    QCOMPARE(f.cm11, QString("Intérêt: printemps, été saison."));
    // The interest list is composed once and copied, so both captions match exactly.
    QCOMPARE(f.cm15, f.cm11);
    QCOMPARE(f.cm13, QString("Attrait: Feuillage, Parfum."));
    // Unlike the sentence captions, this list puts a carriage return after every item, the last
    // one included.
    QCOMPARE(f.CM8, QString("Feuillage\rParfum\r"));
    QCOMPARE(f.Lab_CM[8], QString("carac. attractifs: "));
    QCOMPARE(f.Lab_CM[7], QString("Attrait :"));

    // Values 4 and 5 of criterion 25 fall on either side of the split.
    Jeu k;
    k.plante(1, Plante().multi(25, 4).multi(25, 5).multi(25, 7).num_fiche(1));
    k.charge(1);
    QCOMPARE(k.etat.fiche.cm2, QString("bacs."));
    QCOMPARE(k.etat.fiche.CM6, QString("bordures, rocailles."));
    QCOMPARE(liste_crit(k.etat, 25, 4, 5), QString("bacs, bordures"));
    QCOMPARE(liste_crit(k.etat, 25, -3, 40), QString("bacs, bordures, rocailles"));
}

// Plant 1 sets values 1 and 2 of every list criterion, and plant 2 sets none. Loading plant 2
// afterwards must empty every list. `cm4` is the exception: it keeps its prefix and closing period
// around an empty list.
void TstFiche::listes_videes_apres_une_plante() {
    Jeu j;
    Plante p;
    for (int c = 24; c <= 30; ++c)
        p.multi(c, 1).multi(c, 2);
    j.plante(1, p.num_fiche(1));
    j.plante(2, Plante().num_fiche(1));
    j.charge(1);
    QVERIFY(!j.etat.fiche.cm11.isEmpty());
    QVERIFY(!j.etat.fiche.CM8.isEmpty());
    j.charge(2);
    const Fiche& f = j.etat.fiche;
    QCOMPARE(f.cm2, QString());
    QCOMPARE(f.CM6, QString());
    QCOMPARE(f.cm12, QString());
    QCOMPARE(f.cm4, QString("Interventions:  ."));
    QCOMPARE(f.cm5, QString());
    QCOMPARE(f.CM10, QString());
    QCOMPARE(f.CM10_bulle, QString());
    QCOMPARE(f.cm11, QString());
    QCOMPARE(f.cm15, QString());
    QCOMPARE(f.cm13, QString());
    QCOMPARE(f.CM8, QString());
}

// The caption of criterion 27 is also copied into the tooltip, but only when more than four values
// are set.
void TstFiche::bulle_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("legende");
    QTest::newRow("quatre valeurs") << 4 << "rouge, orange, jaune, blanc.";
    QTest::newRow("cinq valeurs") << 5 << "rouge, orange, jaune, blanc, rose.";
}

void TstFiche::bulle() {
    QFETCH(int, n);
    QFETCH(QString, legende);
    Jeu j;
    Plante p;
    for (int k = 1; k <= n; ++k)
        p.multi(27, k);
    j.plante(1, p.num_fiche(1));
    j.charge(1);
    QCOMPARE(j.etat.fiche.CM10, legende);
    QCOMPARE(j.etat.fiche.CM10_bulle, n > 4 ? legende : QString());
}

// Before any load, the calendar letters and effect abbreviations come from the default captions.
// `init_fiche` rebuilds them after `valeurs` replaces criterion 22's value labels.
void TstFiche::calendriers() {
    Jeu j;
    const Fiche& f = j.etat.fiche;
    QCOMPARE(f.cm1[4], QString("A"));
    QCOMPARE(f.cm7[1], QString("CM7"));
    j.valeurs(22, {"été", "hiver"});
    init_fiche(j.etat);
    // Each month letter is the first letter of the matching value label, in upper case ("été"
    // gives "É"). Indices past the label count keep their design letter.
    QCOMPARE(f.cm1[1], QString("É"));
    QCOMPARE(f.cm1[2], QString("H"));
    QCOMPARE(f.cm1[3], QString("M")); // beyond the two values: the design letter
    QCOMPARE(f.cm9[2], QString("F"));
    QCOMPARE(f.cm9[12], QString("D"));
    // Effect captions take the first three letters of criterion 26's labels plus a period. Slot 5
    // has no label and keeps "CM7".
    QCOMPARE(f.cm7[1], QString("Feu."));
    QCOMPARE(f.cm7[3], QString("Fru."));
    QCOMPARE(f.cm7[4], QString("Par."));
    QCOMPARE(f.cm7[5], QString("CM7"));
    QCOMPARE(f.ong_ong, (std::array<QString, 3>{"Aerien", "Massif", "Reussite"}));

    // Flowering letters take their colour from criterion 23, effect letters
    // from criterion 22.
    Jeu k;
    // Months 6 and 7 of criterion 23 and month 1 of criterion 22 are set, so only those months
    // take the first colour. Effect slot 2 is set (black) and slots 1, 3 and 4 are grey; slot 5
    // lies beyond the criterion's values and keeps colour 0.
    k.plante(1, Plante().multi(23, 6).multi(23, 7).multi(22, 1).multi(26, 2).num_fiche(1));
    k.charge(1);
    const Fiche& g = k.etat.fiche;
    for (int m = 1; m <= 12; ++m) {
        QCOMPARE(g.cm1_couleur[m], (m == 6 || m == 7) ? BLEU_FICHE : ORANGE_FICHE);
        QCOMPARE(g.cm9_couleur[m], m == 1 ? BLEU_FICHE : ORANGE_FICHE);
    }
    QCOMPARE(BLEU_FICHE, Couleur(0xD94D00));
    QCOMPARE(ORANGE_FICHE, Couleur(0x006CFF));
    for (int v = 1; v <= 4; ++v)
        QCOMPARE(g.cm7_couleur[v], v == 2 ? NOIR : GRIS);
    QCOMPARE(g.cm7_couleur[5], Couleur(0));
    QCOMPARE(GRIS, Couleur(0xC0C0C0));
}

// Plant 1 shows port icon 7 and sets flags of criteria 21 and 26; plant 2 is loaded next with
// another port. Only ports 1 to 12 light an icon, so 0, 13 and negative ports leave every icon
// off.
void TstFiche::icones_data() {
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("visible");
    QTest::newRow("sans port") << 0 << 0;
    QTest::newRow("port 5") << 5 << 5;
    QTest::newRow("port 12") << 12 << 12;
    QTest::newRow("port 13") << 13 << 0;
    QTest::newRow("port négatif") << -2 << 0;
}

void TstFiche::icones() {
    QFETCH(int, port);
    QFETCH(int, visible);
    Jeu j;
    j.plante(1, Plante().crit(2, 7).multi(21, 1).multi(21, 3).multi(26, 4).num_fiche(1));
    j.plante(2, Plante().crit(2, qint16(port)).multi(21, 2).multi(26, 1).multi(26, 3).num_fiche(1));
    j.charge(1);
    j.charge(2);
    const Fiche& f = j.etat.fiche;
    for (int i = 1; i <= 12; ++i)
        QCOMPARE(f.port_ico[i], i == visible);
    // Only plant 2's flags remain: value 2 of criterion 21 in `cm3`, and values 1 and 3 of
    // criterion 26 in `cm14`. Slot 0 stays unused.
    QCOMPARE(f.cm3, (std::array<bool, 5>{false, false, true, false, false}));
    QCOMPARE(f.cm14, (std::array<bool, 5>{false, true, false, true, false}));
}

// Every criterion gets 20 labelled values, more than the twelve months, five effect slots and four
// flag slots of the sheet. Set values past those limits must not spill over. Criterion 27 claims
// 45 values and criterion 28 claims -3.
void TstFiche::valeurs_hors_controles() {
    Jeu j;
    QStringList vingt;
    for (int k = 1; k <= 20; ++k)
        vingt << QStringLiteral("v%1").arg(k);
    for (int c : {21, 22, 23, 26})
        j.valeurs(c, vingt);
    j.etat.nb_val_crit[27] = 45; // beyond the labels
    j.etat.nb_val_crit[28] = -3; // no values
    init_fiche(j.etat);
    Plante p;
    for (int k = 1; k <= 20; ++k)
        p.multi(21, k).multi(22, k).multi(23, k).multi(26, k).multi(27, k).multi(28, k);
    j.plante(1, p.num_fiche(1));
    j.charge(1);
    const Fiche& f = j.etat.fiche;
    // Month 12 takes the upper-cased first letter of "v12". "v5" is shorter than three letters, so
    // it is kept whole with its period.
    QCOMPARE(f.cm1[12], QString("V"));
    QCOMPARE(f.cm7[5], QString("v5."));
    for (int m = 1; m <= 12; ++m) {
        QCOMPARE(f.cm1_couleur[m], BLEU_FICHE);
        QCOMPARE(f.cm9_couleur[m], BLEU_FICHE);
    }
    QCOMPARE(f.cm3, (std::array<bool, 5>{false, true, true, true, true}));
    QCOMPARE(f.cm14, (std::array<bool, 5>{false, true, true, true, true}));
    QCOMPARE(f.cm7_couleur, (std::array<Couleur, 6>{0, NOIR, NOIR, NOIR, NOIR, NOIR}));
    // A list has no row of controls: every value up to 20 is named.
    QVERIFY(f.CM8.endsWith(QStringLiteral("v19\rv20\r")));
    // Criterion 27's count of 45 still yields only its 20 labelled values: 19 commas, and a
    // tooltip because there are more than four.
    QCOMPARE(f.CM10_bulle, f.CM10);
    QCOMPARE(f.CM10.count(','), 19);
    // With a negative count, criterion 28 lists nothing even though its flags are set.
    QCOMPARE(f.cm4, QString("Interventions:  ."));
}

// The plant's family field is trimmed and rounded to a record number ("2.6" reads record 3). A
// matching record gives its name padded to 40 in `famil`, its raw name padded to 70 in `fam`, and
// its trimmed synonyms in parentheses, or "" when they are blank. A field that is not a number,
// zero, negative or past the twelve records is shown as written, padded to 40, in red, with `fam`
// holding the field itself.
void TstFiche::famille_data() {
    QTest::addColumn<QByteArray>("champ");
    QTest::addColumn<QString>("famil");
    QTest::addColumn<Couleur>("couleur");
    QTest::addColumn<QString>("fam");
    QTest::addColumn<QString>("syn");
    const QString aster = QStringLiteral("  Asteraceae").leftJustified(70);
    const QString lamia = QStringLiteral("Lamiaceae").leftJustified(70);
    QTest::newRow("numéro 12") << QByteArray("12") << "Asteraceae" << BLANC << aster
                               << "(Compositae, Tubuliflores)";
    QTest::newRow("blancs avant le numéro")
        << QByteArray("  12 ") << "Asteraceae" << BLANC << aster << "(Compositae, Tubuliflores)";
    QTest::newRow("sans synonymes") << QByteArray("3") << "Lamiaceae" << BLANC << lamia << "";
    QTest::newRow("numéro arrondi") << QByteArray("2.6") << "Lamiaceae" << BLANC << lamia << "";
    QTest::newRow("nom de famille") << QByteArray("Divers") << QString("Divers").leftJustified(40) << ROUGE
                                    << "Divers"
                                    << "";
    QTest::newRow("zéro") << QByteArray("0") << QString("0").leftJustified(40) << ROUGE << "0"
                          << "";
    QTest::newRow("au-delà du fichier")
        << QByteArray("57") << QString("57").leftJustified(40) << ROUGE << "57"
        << "";
    QTest::newRow("négatif") << QByteArray("-3") << QString("-3").leftJustified(40) << ROUGE << "-3"
                             << "";
}

void TstFiche::famille() {
    QFETCH(QByteArray, champ);
    QFETCH(QString, famil);
    QFETCH(Couleur, couleur);
    QFETCH(QString, fam);
    QFETCH(QString, syn);
    Jeu j;
    for (int n = 1; n <= 12; ++n)
        j.fam(n, jeu::famille("F" + QByteArray::number(n), "S" + QByteArray::number(n)));
    j.fam(3, jeu::famille("Lamiaceae", "   "));
    j.fam(12, jeu::famille("  Asteraceae", " Compositae, Tubuliflores "));
    j.plante(1, Plante().famille("1").num_fiche(1));
    j.plante(2, Plante().famille(champ).num_fiche(1));
    // Plant 1 reads record 1, whose synonyms are not blank, so an empty `syn` on the second load
    // shows it was reset.
    j.charge(1); // a family with synonyms before
    j.charge(2);
    QCOMPARE(j.etat.panneau.famil, famil);
    QCOMPARE(j.etat.panneau.famil_couleur, couleur);
    QCOMPARE(j.etat.nom_tri.fam, fam);
    QCOMPARE(j.etat.nom_tri.syn, syn);
    // The family record only holds the looked-up family when the lookup succeeded.
    if (couleur == BLANC) QCOMPARE(j.etat.rec_famille.nom.trimmed(), famil);
}

// `nomencl` chooses which of the three stored names the sheet shows. Choices 1 to 3 put the
// trimmed genus, padded to 40, in `genre`, and species and variety joined in `espec`, leaving
// `Varie` as it was. Choice 4 puts the first name's species and variety separately, each padded to
// 70.
void TstFiche::nomenclature_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QString>("espec");
    QTest::addColumn<QString>("varie");
    QTest::newRow("1") << 1 << QString("Tagetes").leftJustified(40) << "patula Bonanza"
                       << "ancien";
    QTest::newRow("2 sans cultivar") << 2 << QString("Tageta").leftJustified(40) << "nana "
                                     << "ancien";
    QTest::newRow("3") << 3 << QString("Tagète").leftJustified(40) << "d'Inde Naine"
                       << "ancien";
    QTest::newRow("4 noms de la première")
        << 4 << QString("Tagetes").leftJustified(40) << QString("patula").leftJustified(70)
        << QString("Bonanza").leftJustified(70);
}

void TstFiche::nomenclature() {
    QFETCH(int, n);
    QFETCH(QString, genre);
    QFETCH(QString, espec);
    QFETCH(QString, varie);
    Jeu j;
    Plante p;
    p.genre(1, "Tagetes").espece(1, "patula").variete(1, "Bonanza");
    p.genre(2, " Tageta").espece(2, "nana ").variete(2, "");
    p.genre(3, "Tag\xe8te").espece(3, "d'Inde").variete(3, " Naine");
    j.plante(1, p.num_fiche(1));
    j.etat.nomencl = qint16(n);
    j.etat.fiche.Varie = QStringLiteral("ancien");
    j.charge(1);
    QCOMPARE(j.etat.fiche.genre.trimmed(), genre.trimmed());
    QCOMPARE(j.etat.fiche.genre.size(), 40);
    QCOMPARE(j.etat.fiche.espec, espec);
    QCOMPARE(j.etat.fiche.Varie, varie);
    // The sort names join all three names whatever `nomencl` holds, trimming the genus and the
    // variety's leading blanks.
    QCOMPARE(j.etat.nom_tri.genre[1], QString("Tagetes patula Bonanza"));
    QCOMPARE(j.etat.nom_tri.genre[2], QString("Tageta nana "));
    QCOMPARE(j.etat.nom_tri.genre[3], QString("Tagète d'Inde Naine"));
}

// The plant points at observation record 2, so record 1 must be ignored. Fixed-width fields are
// padded: 50 for the common name and 150 for the origin. The panel copies the origin and shows the
// photo count right-aligned in two characters.
void TstFiche::textes_et_rafraichissement() {
    Jeu j;
    j.plante(1, Plante().nom_fr("\x8cillet d'Inde").origine("Mexique").nb_photo(3).num_fiche(2).crit(1, 1));
    j.obs(1, jeu::observation("autre", "autre"));
    j.obs(2, jeu::observation("  Floraison longue.  ", " Arroser\r\nle soir. ", "Massif"));
    j.charge(1);
    const Etat& e = j.etat;
    QCOMPARE(e.fiche.nom_f, QString("Œillet d'Inde").leftJustified(50));
    QCOMPARE(e.fiche.origi, QString("Mexique").leftJustified(150));
    QCOMPARE(e.panneau.origi, e.fiche.origi);
    QCOMPARE(e.panneau.aff2, QString(" 3"));
    // The panel lines are trimmed, while `obs2` keeps the raw second text padded to 600.
    QCOMPARE(e.panneau.l_obs[1], QString("Floraison longue."));
    QCOMPARE(e.panneau.l_obs[2], QString("Arroser\r\nle soir."));
    QCOMPARE(e.fiche.obs2, QString(" Arroser\r\nle soir. ").leftJustified(600));
    QCOMPARE(e.rec_obs.legende[1].trimmed(), QString("Massif"));
    QCOMPARE(e.rec_esp.nb_photo, qint16(3));
    QCOMPARE(e.fiche.cu_val[1], QString("10 à 20 cm."));
    QCOMPARE(e.fiche.cu_val[0], QString("Plantation :"));
    // A successful load refreshes the sheet, the panel and the sort names, in that order.
    QCOMPARE(j.ihm.zones, (QList<Zone>{Zone::Fiche, Zone::Panneau, Zone::NomTri}));
}

void TstFiche::plante_hors_limites_data() {
    QTest::addColumn<int>("esp");
    // Only two plants are written, so 3 lies just past `nb_esp`.
    QTest::newRow("nb_esp + 1") << 3;
    QTest::newRow("zéro") << 0;
    QTest::newRow("négatif") << -1;
    QTest::newRow("très grand") << 100000;
}

void TstFiche::plante_hors_limites() {
    QFETCH(int, esp);
    Jeu j;
    j.plante(1, Plante().genre(1, "Tagetes").crit(1, 1).famille("Divers").num_fiche(1));
    j.plante(2, Plante().genre(1, "Salvia").num_fiche(1));
    // A record past nb_esp, which must not be read.
    FichierRec(j.etat.rep_data + QStringLiteral("annu.dat"), 1224).ecrire(3, Plante().genre(1, "Zinnia").r);
    j.charge(1);
    // Clears the zones so that only the out-of-range load is checked for refreshes.
    j.ihm.zones.clear();
    // A number outside 1..`nb_esp` must leave plant 1's sheet, record and family colour in place
    // and refresh nothing.
    j.charge(esp);
    QCOMPARE(j.etat.fiche.genre.trimmed(), QString("Tagetes"));
    QCOMPARE(j.etat.rec_esp.genre[1].trimmed(), QString("Tagetes"));
    QCOMPARE(j.etat.fiche.cu_val[1], QString("10 à 20 cm."));
    QCOMPARE(j.etat.panneau.famil_couleur, ROUGE);
    QVERIFY(j.ihm.zones.isEmpty());
}

void TstFiche::observation_absente_data() {
    QTest::addColumn<int>("num");
    QTest::newRow("zéro") << 0;
    QTest::newRow("négatif") << -5;
    QTest::newRow("au-delà du fichier") << 3;
}

// Plant 2 points at a sheet number with no observation record. Its observation texts and photo
// legends are blanked, but its criteria and lists still load. Plant 1 is loaded first so that
// stale text from record 2 would be caught.
void TstFiche::observation_absente() {
    QFETCH(int, num);
    Jeu j;
    j.obs(1, jeu::observation("Un", "Deux", "Photo"));
    j.obs(2, jeu::observation("Trois", "Quatre", "Photo"));
    j.plante(1, Plante().num_fiche(2));
    j.plante(2, Plante().num_fiche(qint16(num)).crit(3, 1).multi(28, 1));
    j.charge(1);
    QCOMPARE(j.etat.panneau.l_obs[1], QString("Trois"));
    j.charge(2);
    QCOMPARE(j.etat.panneau.l_obs[1], QString());
    QCOMPARE(j.etat.panneau.l_obs[2], QString());
    QCOMPARE(j.etat.fiche.obs2, QString(600, ' '));
    for (int k = 1; k <= 9; ++k)
        QCOMPARE(j.etat.rec_obs.legende[k].trimmed(), QString());
    QCOMPARE(j.etat.fiche.cu_val[3], QString("compacte."));
    QCOMPARE(j.etat.fiche.cm4, QString("Interventions:  pincer."));
    // The six zones are those refreshed by a load whose plant exists, even though its observation
    // is missing.
    QCOMPARE(j.ihm.zones.size(), 6);
    // The observation file is not extended by a read.
    QCOMPARE(FichierRec(j.etat.rep_data + QStringLiteral("annu.obs"), 1560).nombre(), qint64(2));
}

void TstFiche::page_data() {
    QTest::addColumn<int>("idx");
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("3") << 3;
    QTest::newRow("-1") << -1;
}

// `aff_page_fiche` raises the flag of one of three pages; an index outside 0..2 (here -1 or 3)
// raises none.
void TstFiche::page() {
    QFETCH(int, idx);
    Jeu j;
    aff_page_fiche(j.etat, qint16(idx));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(j.etat.fiche.ong_flle[i], i == idx);
    // A sheet load keeps the page shown.
    j.plante(1, Plante().num_fiche(1));
    j.charge(1);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(j.etat.fiche.ong_flle[i], i == idx);
}

void TstFiche::boite_photo_data() {
    QTest::addColumn<bool>("ouverte");
    QTest::newRow("fermée") << false;
    QTest::newRow("ouverte") << true;
}

// The photo index, drive and counter are preset to show whether loading resets them.
void TstFiche::boite_photo() {
    QFETCH(bool, ouverte);
    Jeu j;
    j.plante(1, Plante().nb_photo(4).num_fiche(1));
    j.etat.panneau.Box_photo = ouverte;
    j.etat.lecteur_cd = QStringLiteral("D:");
    j.etat.photo_cour = 3;
    j.etat.panneau.aff3 = QStringLiteral("3/4");
    j.charge(1);
    // With the box open, photograph 1 of the plant is shown.
    QCOMPARE(j.etat.photo_cour, ouverte ? 1 : 3);
    QCOMPARE(j.ihm.zones.contains(Zone::Photo), ouverte);
    QCOMPARE(j.etat.panneau.aff3 == QStringLiteral("3/4"), !ouverte);
    // The photo count is refreshed whether the box is open or closed.
    QCOMPARE(j.etat.panneau.aff2, QString(" 4"));
}

// Runs the checks with a Qt core application and no GUI; the moc include is needed because
// `Q_OBJECT` is declared in this source file.
QTEST_GUILESS_MAIN(TstFiche)
#include "tst_fiche.moc"
