// The help layer: the glossary record's bytes, the help file names, the term
// a glossary row shows, the right-click hook, and the credits texts.
#include "aide.h"
#include "credits.h"
#include "encodage.h"
#include "etat.h"
#include "ihm.h"

#include <QtEndian>
#include <QtTest>

namespace {

// Counts every request the logic makes of the windows.
class IhmEspion : public Ihm {
  public:
    // Each overridden call adds one, so a count of 0 shows that the logic asked nothing of the
    // windows.
    int appels = 0;
    void rafraichir(Zone, int) override { ++appels; }
    void message(const QString&, int, const QString&) override { ++appels; }
    int charger_photo(const QString&) override { return ++appels, 0; }
    void montrer_credits() override { ++appels; }
    void terminer() override { ++appels; }
};

// Offsets of the glossary record on disk.
constexpr int TAILLE = 13283;
// The three blocks follow one another, 57 slots each: terms 2 + 57 * 30 = 1712, definitions 1712 +
// 57 * 200 = 13112, picture codes 13112 + 57 * 3 = 13283, the record size.
constexpr int OFF_TERME = 2, OFF_DEF = 1712, OFF_IMG = 13112;

// Pads the text with blanks to the field width and overwrites the field in place; the texts passed
// here are never wider than their field.
void poser(QByteArray& r, int offset, int largeur, const QByteArray& texte) {
    QByteArray champ = texte;
    champ.append(largeur - champ.size(), ' ');
    r.replace(offset, largeur, champ);
}

} // namespace

class TestAide : public QObject {
    Q_OBJECT

  private slots:
    void enregistrement_glossaire();
    void enregistrement_glossaire_court();
    void enregistrement_glossaire_vide();
    void noms_fichiers_aide_data();
    void noms_fichiers_aide();
    void terme_affiche_data();
    void terme_affiche();
    void terme_hors_glossaire_data();
    void terme_hors_glossaire();
    void ligne_de_liste_data();
    void ligne_de_liste();
    void clic_droit_sans_effet_data();
    void clic_droit_sans_effet();
    void textes_credits_data();
    void textes_credits();
    void legendes_pages();
};

void TestAide::enregistrement_glossaire() {
    // Built byte by byte: number, then terms, definitions and picture codes.
    QByteArray r(TAILLE, ' ');
    // The record number takes the first two bytes, little-endian.
    qToLittleEndian<qint16>(-2, r.data());
    poser(r, OFF_TERME, 30, "Annuelle");
    // Byte 0xE9 has to read back as é; slot 56 is the last one, and slot 1 between them stays
    // blank.
    poser(r, OFF_TERME + 30 * 56, 30, QByteArray("Vivace \xE9t\xE9"));
    poser(r, OFF_DEF, 200, "Plante qui accomplit son cycle en une saison.");
    poser(r, OFF_DEF + 200 * 56, 200, QByteArray(200, 'z'));
    poser(r, OFF_IMG, 3, "ab ");
    poser(r, OFF_IMG + 3 * 56, 3, "999");

    const t_ty1 t = t_ty1::lire(r);
    QCOMPARE(t.ty1_num, qint16(-2));
    QCOMPARE(t.ty1_terme[0], QString("Annuelle").leftJustified(30));
    QCOMPARE(t.ty1_terme[56], QString::fromUtf8("Vivace été").leftJustified(30));
    QCOMPARE(t.ty1_terme[1], QString(30, ' '));
    QCOMPARE(t.ty1_def[0], QString("Plante qui accomplit son cycle en une saison.").leftJustified(200));
    QCOMPARE(t.ty1_def[56], QString(200, 'z'));
    QCOMPARE(t.ty1_img[0], QString("ab "));
    QCOMPARE(t.ty1_img[55], QString("   "));
    QCOMPARE(t.ty1_img[56], QString("999"));

    // Writing the parsed record must give back exactly the bytes it was read from.
    const QByteArray ecrit = t.ecrire();
    QCOMPARE(ecrit.size(), TAILLE);
    QCOMPARE(ecrit, r);
    QCOMPARE(t_ty1::LONGUEUR, TAILLE);
}

void TestAide::enregistrement_glossaire_court() {
    // A record cut short inside the definitions reads without fault; what is
    // missing reads as blanks, so no term has a picture.
    QByteArray r(OFF_DEF + 10, ' ');
    poser(r, OFF_TERME + 30 * 3, 30, "Bisannuelle");
    poser(r, OFF_DEF, 10, "Cycle sur");
    const t_ty1 t = t_ty1::lire(r);
    QCOMPARE(t.ty1_terme[3], QString("Bisannuelle").leftJustified(30));
    QCOMPARE(t.ty1_def[0], QString("Cycle sur").leftJustified(200));
    QCOMPARE(t.ty1_img[56], QString("   "));
    // The number bytes are blanks, 0x20 each, so they read as 0x2020.
    QCOMPARE(t.ty1_num, qint16(0x2020));
}

void TestAide::enregistrement_glossaire_vide() {
    // A record nothing filled is a blank record: no term has a picture.
    const t_ty1 t;
    // A default record writes blanks everywhere except the two zero bytes of its number.
    QByteArray attendu(TAILLE, ' ');
    attendu[0] = 0;
    attendu[1] = 0;
    QCOMPARE(t.ecrire(), attendu);
    QCOMPARE(t.ty1_img[10], QString("   "));
}

// The names are rep_data, then nom_base with its case kept, then an upper-case extension; slot 0
// of fic_ty and lg_ty stays unused.
void TestAide::noms_fichiers_aide_data() {
    QTest::addColumn<QString>("rep_data");
    QTest::addColumn<QString>("nom_base");
    QTest::addColumn<QString>("rub");
    QTest::addColumn<QStringList>("ty");
    QTest::newRow("D:\\DATA\\ B") << "D:\\DATA\\"
                                  << "B"
                                  << "D:\\DATA\\B.RUB"
                                  << QStringList{"D:\\DATA\\B.TY1", "D:\\DATA\\B.TY2", "D:\\DATA\\B.TY3"};
    QTest::newRow("casse gardée") << "C:\\annu\\data\\"
                                  << "annu"
                                  << "C:\\annu\\data\\annu.RUB"
                                  << QStringList{"C:\\annu\\data\\annu.TY1", "C:\\annu\\data\\annu.TY2",
                                                 "C:\\annu\\data\\annu.TY3"};
}

void TestAide::noms_fichiers_aide() {
    QFETCH(QString, rep_data);
    QFETCH(QString, nom_base);
    QFETCH(QString, rub);
    QFETCH(QStringList, ty);
    Etat etat;
    etat.rep_data = rep_data;
    etat.nom_base = nom_base;
    init_aide(etat);
    QCOMPARE(etat.aide.fic_rub, rub);
    QCOMPARE(etat.aide.fic_ty[1], ty[0]);
    QCOMPARE(etat.aide.fic_ty[2], ty[1]);
    QCOMPARE(etat.aide.fic_ty[3], ty[2]);
    QVERIFY(etat.aide.fic_ty[0].isEmpty());
    QCOMPARE(etat.aide.lg_rub, qint16(34));
    QCOMPARE(etat.aide.lg_ty[1], qint16(13283));
    QCOMPARE(etat.aide.lg_ty[2], qint16(202));
    QCOMPARE(etat.aide.lg_ty[3], qint16(248));
    QCOMPARE(etat.aide.lg_ty[0], qint16(0));
}

// The picture name is rep_data + "aide\" + code + ".bmp" with the code's blanks kept; only the
// all-blank code hides the picture.
void TestAide::terme_affiche_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("image");
    QTest::newRow("trois blancs") << 4 << "   " << false << "";
    QTest::newRow("a b blanc") << 0 << "ab " << true << "D:\\DATA\\aide\\ab .bmp";
    QTest::newRow("blancs autour") << 56 << " 7 " << true << "D:\\DATA\\aide\\ 7 .bmp";
    QTest::newRow("trois lettres") << 30 << "FLE" << true << "D:\\DATA\\aide\\FLE.bmp";
}

void TestAide::terme_affiche() {
    QFETCH(int, n);
    QFETCH(QString, code);
    QFETCH(bool, visible);
    QFETCH(QString, image);
    Etat etat;
    etat.rep_data = "D:\\DATA\\";
    // Padded with dots to 200 characters, to show that the definition comes back whole, not
    // trimmed.
    const QString def = QString("Définition %1").arg(n).leftJustified(200, '.');
    etat.aide.rec_ty1.ty1_def[n] = def;
    etat.aide.rec_ty1.ty1_img[n] = code;
    const std::optional<TermeAide> t = terme_aide(etat, n);
    QVERIFY(t.has_value());
    QCOMPARE(t->def, def);
    QCOMPARE(t->def.size(), 200);
    QCOMPARE(t->image_visible, visible);
    QCOMPARE(t->image, image);
}

// Any index outside 0 to 56 gives no term, even though every picture code is set.
void TestAide::terme_hors_glossaire_data() {
    QTest::addColumn<int>("n");
    QTest::newRow("-1") << -1;
    QTest::newRow("57") << 57;
    QTest::newRow("32767") << 32767;
    QTest::newRow("-32768") << -32768;
}

void TestAide::terme_hors_glossaire() {
    QFETCH(int, n);
    Etat etat;
    etat.rep_data = "D:\\DATA\\";
    etat.aide.rec_ty1.ty1_img.fill("ab ");
    QVERIFY(!terme_aide(etat, n).has_value());
}

void TestAide::ligne_de_liste_data() {
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("attendu"); // -100000: no term
    QTest::newRow("première ligne") << 0 << 12;
    QTest::newRow("dernière ligne") << 2 << -5;
    QTest::newRow("aucune ligne") << -1 << -100000;
    QTest::newRow("après la fin") << 3 << -100000;
    // Row 1 holds 70000, which does not fit in a qint16, so it yields no term rather than a
    // wrapped value.
    QTest::newRow("numéro hors 16 bits") << 1 << -100000;
}

void TestAide::ligne_de_liste() {
    QFETCH(int, r);
    QFETCH(int, attendu);
    plateforme::ListeTriee l(false);
    // Rows are numbered 0 to 2 in the order Annuelle, Bouture, Caduc.
    l.ajouter("Annuelle", 12);
    l.ajouter("Bouture", 70000);
    l.ajouter("Caduc", -5);
    const std::optional<qint16> n = terme_de_ligne(l, r);
    if (attendu == -100000) {
        QVERIFY(!n.has_value());
    } else {
        QVERIFY(n.has_value());
        QCOMPARE(int(*n), attendu);
    }
}

void TestAide::clic_droit_sans_effet_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<float>("genre");
    QTest::addColumn<int>("drapeau");
    QTest::newRow("observation") << 5 << 1.0f << 1;
    QTest::newRow("cm5") << 1 << 2.0f << 1;
    QTest::newRow("CM6") << 3 << 2.0f << 1;
    QTest::newRow("cu_val 2") << 2 << 2.0f << 1;
    QTest::newRow("cu_val 3") << 4 << 2.0f << 0;
    QTest::newRow("cu_val 6") << 7 << 2.0f << 0;
    QTest::newRow("Lab_CM") << 1 << 2.0f << 0;
}

void TestAide::clic_droit_sans_effet() {
    QFETCH(int, code);
    QFETCH(float, genre);
    QFETCH(int, drapeau);
    Etat etat;
    IhmEspion espion;
    etat.ihm = &espion;
    etat.rep_data = "D:\\DATA\\";
    etat.nom_base = "B";
    init_aide(etat);
    // Snapshot of the glossary record, so any change made by aide_rub would show.
    const QByteArray avant = etat.aide.rec_ty1.ecrire();
    aide_rub(etat, code, genre, drapeau);
    // For these code, genre and drapeau combinations aide_rub must leave the windows, the record,
    // the file name and liste_aide as init_aide left them.
    QCOMPARE(espion.appels, 0);
    QCOMPARE(etat.aide.rec_ty1.ecrire(), avant);
    QCOMPARE(etat.aide.fic_rub, QString("D:\\DATA\\B.RUB"));
    QCOMPARE(etat.aide.liste_aide, qint16(0));
}

void TestAide::textes_credits_data() {
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("affiche");
    // Each '|' becomes CR LF, including at either end and between two bars; a text without bars is
    // unchanged.
    QTest::newRow("a|b") << "a|b" << QString("a") + QChar(13) + QChar(10) + "b";
    QTest::newRow("vide") << ""
                          << "";
    QTest::newRow("ligne vide") << "x||y"
                                << "x\r\n\r\ny";
    QTest::newRow("bords") << "|titre|"
                           << "\r\ntitre\r\n";
    QTest::newRow("sans barre") << "Crédits"
                                << "Crédits";
}

void TestAide::textes_credits() {
    QFETCH(QString, data);
    QFETCH(QString, affiche);
    QCOMPARE(texte_credits(data), affiche);
}

void TestAide::legendes_pages() {
    // The caption shows the zero-based page index plus one.
    QCOMPARE(legende_page(0), QString("Page 1"));
    QCOMPARE(legende_page(4), QString("Page 5"));
    QCOMPARE(legende_page(7), QString("Page 8"));
}

QTEST_GUILESS_MAIN(TestAide)
#include "tst_aide.moc"
