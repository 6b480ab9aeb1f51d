// The help windows driven directly: the glossary term shown with its
// picture, the choice of a term in the lists, and the ways each window
// closes and is destroyed.
#include "../../platform/tests/texte_vu.h"

#include "aide.h"
#include "disques.h"
#include "etat.h"
#include "liste_box.h"
#include "types_aide.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

void image(const QString& chemin, QSize taille, QColor c) {
    QImage im(taille, QImage::Format_RGB32);
    im.fill(c);
    QVERIFY(im.save(chemin, "BMP"));
}

QLabel* etiquette(QWidget* w, const char* nom) {
    auto* l = w->findChild<QLabel*>(QString::fromLatin1(nom));
    if (!l) qFatal("no control %s", nom);
    return l;
}

// Destroys what close() left for later.
void vider_destructions() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

enum Genre { T1, T2, T3 };

std::unique_ptr<QWidget> creer(Genre g, Etat& etat, QWidget* parent) {
    switch (g) {
    case T1:
        return std::make_unique<Type1>(etat, parent);
    case T2:
        return std::make_unique<Type2>(etat, parent);
    default:
        return std::make_unique<Type3>(etat, parent);
    }
}

} // namespace

class TestTypesAide : public QObject {
    Q_OBJECT

    QTemporaryDir tmp;
    Etat etat;

  private slots:
    void initTestCase();
    void terme_sans_image();
    void definition_telle_quelle();
    void terme_avec_image();
    void image_introuvable_ou_illisible();
    void terme_hors_glossaire();
    void choix_dans_les_listes();
    void clic_ferme_data();
    void clic_ferme();
    void liste_ne_ferme_pas();
    void desactivation_ferme_data();
    void desactivation_ferme();
    void rechargement_valeurs_initiales();
};

void TestTypesAide::initTestCase() {
    QVERIFY(tmp.isValid());
    QVERIFY(QDir(tmp.path()).mkpath("aide"));
    // The code keeps its blank: "ab .bmp" is the term's picture, "ab.bmp" is not.
    image(tmp.filePath("aide/ab .bmp"), QSize(7, 5), Qt::red);
    image(tmp.filePath("aide/ab.bmp"), QSize(3, 3), Qt::blue);
    image(tmp.filePath("aide/grd.bmp"), QSize(400, 100), Qt::green);
    QFile f(tmp.filePath("aide/bad.bmp"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("pas une image");
    f.close();
    etat.rep_data = plateforme::Disques::courant().windows(tmp.path()) + "\\";
    t_ty1& r = etat.aide.rec_ty1;
    for (int k = 0; k < t_ty1::NB_TERMES; ++k)
        r.ty1_def[k] = QString("Définition du terme %1").arg(k).leftJustified(200);
    r.ty1_img[1] = "ab ";
    r.ty1_img[2] = "   ";
    r.ty1_img[3] = "zz ";
    r.ty1_img[4] = "bad";
    r.ty1_img[5] = "grd";
}

void TestTypesAide::terme_sans_image() {
    Type1 t(etat, nullptr);
    QLabel* img = etiquette(&t, "Image2");
    t.aff_terme(1); // a picture first, so that clearing shows
    QVERIFY(!img->pixmap().isNull());
    t.aff_terme(2);
    QCOMPARE(etiquette(&t, "Def")->text(), etat.aide.rec_ty1.ty1_def[2]);
    QCOMPARE(etiquette(&t, "Def")->text().size(), 200);
    QVERIFY(img->isHidden());
    QVERIFY(img->pixmap().isNull());
}

// A definition that looks like markup shows as the glossary file writes it.
void TestTypesAide::definition_telle_quelle() {
    Type1 t(etat, nullptr);
    t_ty1& r = etat.aide.rec_ty1;
    const QString avant = r.ty1_def[6];
    for (const char* def : {"<h1>Vivace</h1> : plante qui vit plus de deux ans", "Bouture a<b>c, 5 &lt; 8"}) {
        r.ty1_def[6] = QString::fromUtf8(def);
        t.aff_terme(6);
        QCOMPARE(vu::texte(etiquette(&t, "Def")), r.ty1_def[6]);
    }
    r.ty1_def[6] = avant;
}

void TestTypesAide::terme_avec_image() {
    Type1 t(etat, nullptr);
    QLabel* img = etiquette(&t, "Image2");
    t.aff_terme(2);
    QVERIFY(img->isHidden());
    t.aff_terme(1);
    QCOMPARE(etiquette(&t, "Def")->text(), etat.aide.rec_ty1.ty1_def[1]);
    QVERIFY(!img->isHidden());
    const QImage vu = img->pixmap().toImage();
    QCOMPARE(vu.size(), QSize(7, 5)); // "ab .bmp", not "ab.bmp"
    QCOMPARE(vu.pixelColor(3, 2), QColor(Qt::red));
    // A picture larger than its place is shrunk into it.
    t.aff_terme(5);
    QVERIFY(img->pixmap().width() <= img->width());
    QVERIFY(img->pixmap().height() <= img->height());
    QVERIFY(!img->pixmap().isNull());
}

void TestTypesAide::image_introuvable_ou_illisible() {
    Type1 t(etat, nullptr);
    QLabel* img = etiquette(&t, "Image2");
    for (qint16 n : {qint16(3), qint16(4)}) {
        t.aff_terme(1);
        t.aff_terme(n);
        QCOMPARE(etiquette(&t, "Def")->text(), etat.aide.rec_ty1.ty1_def[n]);
        QVERIFY(!img->isHidden());
        QVERIFY(img->pixmap().isNull());
    }
}

void TestTypesAide::terme_hors_glossaire() {
    Type1 t(etat, nullptr);
    t.aff_terme(1);
    for (qint16 n : {qint16(-1), qint16(57), qint16(32767)}) {
        t.aff_terme(n);
        QCOMPARE(etiquette(&t, "Def")->text(), etat.aide.rec_ty1.ty1_def[1]);
        QVERIFY(!etiquette(&t, "Image2")->pixmap().isNull());
    }
}

void TestTypesAide::choix_dans_les_listes() {
    Type1 t(etat, nullptr);
    t.show();
    // The same terms in both lists; list 1 sorts them.
    for (int i = 0; i < 2; ++i) {
        t.termes(i).ajouter("Bouture", 3);
        t.termes(i).ajouter("Annuelle", 7);
        t.termes(i).ajouter("Vivace", 99);
    }
    t.synchroniser_listes();
    auto* l0 = t.findChild<plateforme::ListeBox*>("Liste_termes_0");
    auto* l1 = t.findChild<plateforme::ListeBox*>("Liste_termes_1");
    QVERIFY(l0 && l1);
    QCOMPARE(l1->item(0)->text(), QString("Annuelle"));

    QTest::mouseClick(l0->viewport(), Qt::LeftButton, {}, l0->visualItemRect(l0->item(1)).center());
    QCOMPARE(etiquette(&t, "Def")->text(), etat.aide.rec_ty1.ty1_def[7]);
    // Up and Down move through the terms as clicks do.
    l0->setFocus();
    QTest::keyClick(l0, Qt::Key_Up);
    QCOMPARE(etiquette(&t, "Def")->text(), etat.aide.rec_ty1.ty1_def[3]);
    QTest::keyClick(l0, Qt::Key_Down);
    QCOMPARE(etiquette(&t, "Def")->text(), etat.aide.rec_ty1.ty1_def[7]);

    // A row of list 1 is read in the list in use, list 0: row 0 is term 3.
    QTest::mouseClick(l1->viewport(), Qt::LeftButton, {}, l1->visualItemRect(l1->item(0)).center());
    QCOMPARE(etiquette(&t, "Def")->text(), etat.aide.rec_ty1.ty1_def[3]);

    // A row whose number is no term changes nothing.
    QTest::mouseClick(l0->viewport(), Qt::LeftButton, {}, l0->visualItemRect(l0->item(2)).center());
    QCOMPARE(etiquette(&t, "Def")->text(), etat.aide.rec_ty1.ty1_def[3]);
}

void TestTypesAide::clic_ferme_data() {
    QTest::addColumn<int>("genre");
    QTest::addColumn<QString>("controle"); // "" for the window itself
    QTest::newRow("Type1 fenêtre") << int(T1) << "";
    QTest::newRow("Type1 OK") << int(T1) << "OK";
    QTest::newRow("Type1 Def") << int(T1) << "Def";
    QTest::newRow("Type1 Image2") << int(T1) << "Image2";
    QTest::newRow("Type2 fenêtre") << int(T2) << "";
    QTest::newRow("Type2 OK") << int(T2) << "OK";
    QTest::newRow("Type2 Texte") << int(T2) << "Texte";
    QTest::newRow("Type3 fenêtre") << int(T3) << "";
    QTest::newRow("Type3 OK") << int(T3) << "OK";
    QTest::newRow("Type3 Icone 1") << int(T3) << "Icone_1";
    QTest::newRow("Type3 Icone 5") << int(T3) << "Icone_5";
    QTest::newRow("Type3 Texte_icone 3") << int(T3) << "Texte_icone_3";
}

void TestTypesAide::clic_ferme() {
    QFETCH(int, genre);
    QFETCH(QString, controle);
    QPointer<QWidget> w = creer(Genre(genre), etat, nullptr).release();
    w->show();
    QWidget* cible = controle.isEmpty() ? w.data() : w->findChild<QWidget*>(controle);
    QVERIFY(cible);
    // The window's own background: its bottom left corner, away from every control.
    const QPoint ou = controle.isEmpty() ? QPoint(3, w->height() - 3) : QPoint(4, 4);
    if (controle.isEmpty()) QVERIFY(!w->childAt(ou));
    QTest::mouseClick(cible, Qt::LeftButton, {}, ou);
    vider_destructions();
    QVERIFY(w.isNull());
}

void TestTypesAide::liste_ne_ferme_pas() {
    QPointer<Type1> t = new Type1(etat, nullptr);
    t->show();
    t->termes(0).ajouter("Annuelle", 1);
    t->synchroniser_listes();
    auto* l0 = t->findChild<plateforme::ListeBox*>("Liste_termes_0");
    QTest::mouseClick(l0->viewport(), Qt::LeftButton, {}, l0->visualItemRect(l0->item(0)).center());
    vider_destructions();
    QVERIFY(!t.isNull());
    QCOMPARE(etiquette(t, "Def")->text(), etat.aide.rec_ty1.ty1_def[1]);
    // A right click on the window is no click.
    QTest::mouseClick(t, Qt::RightButton, {}, QPoint(3, t->height() - 3));
    vider_destructions();
    QVERIFY(!t.isNull());
    delete t;
}

void TestTypesAide::desactivation_ferme_data() {
    QTest::addColumn<int>("genre");
    QTest::newRow("Type1") << int(T1);
    QTest::newRow("Type2") << int(T2);
    QTest::newRow("Type3") << int(T3);
}

void TestTypesAide::desactivation_ferme() {
    QFETCH(int, genre);
    QWidget principale;
    principale.resize(400, 300);
    principale.show();
    QPointer<QWidget> w = creer(Genre(genre), etat, &principale).release();
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));

    // Leaving the program for another one keeps it.
    QApplication::setActiveWindow(nullptr);
    vider_destructions();
    QVERIFY(!w.isNull());
    QApplication::setActiveWindow(w);
    QCOMPARE(QApplication::activeWindow(), w.data());

    // Another window of the program becoming active closes it.
    principale.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &principale);
    QTRY_VERIFY(w.isNull());
}

void TestTypesAide::rechargement_valeurs_initiales() {
    QPointer<Type1> t = new Type1(etat, nullptr);
    t->show();
    t->termes(0).ajouter("Annuelle", 1);
    t->synchroniser_listes();
    t->aff_terme(2);
    QVERIFY(etiquette(t, "Image2")->isHidden());
    QTest::mouseClick(t->findChild<QPushButton*>("OK"), Qt::LeftButton);
    vider_destructions();
    QVERIFY(t.isNull());
    // The next use starts again from the design: no definition, no term,
    // the picture place shown and empty.
    Type1 neuf(etat, nullptr);
    QVERIFY(etiquette(&neuf, "Def")->text().isEmpty());
    QVERIFY(!etiquette(&neuf, "Image2")->isHidden());
    QCOMPARE(neuf.termes(0).nombre(), 0);
    QCOMPARE(neuf.findChild<plateforme::ListeBox*>("Liste_termes_0")->count(), 0);
}

QTEST_MAIN(TestTypesAide)
#include "tst_types_aide.moc"
