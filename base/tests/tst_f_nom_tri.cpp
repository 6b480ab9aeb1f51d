// The names pop-up driven through its real widgets: what it shows after a
// plant load, where it opens relative to the main window, and what hides it.
#include "disques.h"
#include "etat.h"
#include "f_nom_tri.h"
#include "f_spe_fich.h"
#include "fiche.h"
#include "fichier_rec.h"
#include "ihm.h"
#include "records.h"
#include "twips.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using plateforme::px;
using plateforme::twips;

namespace {

// Test bench standing in for the program's main side. It owns the temporary data folder, the
// state, a bare widget as main window and a raw pointer to the sheet. The sheet is created as a
// child of principale, so Qt deletes it along with principale. principale is declared after etat,
// so it is destroyed first, and the sheet never outlives the state it was built on.
struct Banc : Ihm {
    QTemporaryDir dossier;
    Etat etat;
    QWidget principale; // stands in for the main window
    f_spe_fich* fiche = nullptr;

    // Routes the state's refresh requests: Zone::Fiche goes to the sheet, Zone::NomTri to the
    // names pop-up, and any other zone is dropped. Until init stores the sheet in fiche, every
    // request is ignored.
    void rafraichir(Zone z, int) override {
        if (fiche && z == Zone::Fiche) fiche->rafraichir();
        if (fiche && z == Zone::NomTri) fiche->nom_tri()->rafraichir();
    }
};

// noms is read three at a time as the genus, species and variety of names 1 to 3. mid and value
// give empty strings past the end, so a list of three fills name 1 and leaves names 2 and 3 empty,
// as for the Salvia plant.
t_fiche plante(const QString& famille, const QStringList& noms) {
    t_fiche f;
    f.famille = famille;
    for (int n = 1; n <= 3; ++n) {
        const QStringList l = noms.mid(3 * (n - 1), 3);
        f.genre[n] = l.value(0);
        f.espece[n] = l.value(1);
        f.variete[n] = l.value(2);
    }
    f.num_fiche = 1;
    return f;
}

// Plant 1 in a family with synonyms, plant 2 in one without, plant 3 with
// a family name in place of the number.
void donnees(Banc& b) {
    Etat& e = b.etat;
    // The data folder is kept in Windows form with a closing backslash, since the file names below
    // are appended to it directly.
    e.rep_data = plateforme::Disques::courant().windows(b.dossier.path()) + QStringLiteral("\\");
    e.nom_base = QStringLiteral("ann");
    // Records are fixed-length and numbered from 1; the record number is the plant number that
    // esp_cour later selects.
    FichierRec dat(e.rep_data + QStringLiteral("ann.dat"), t_fiche::LONGUEUR);
    // The family field holds "2", the number of the Asteraceae record written below, which is the
    // family the tests expect for plant 1. The empty variety of name 2 later shows as "Tagetes
    // nana " with a trailing blank.
    dat.ecrire(1, plante(QStringLiteral("2"), {"Tagetes", "patula", "Bonanza", "Tagetes", "nana", "",
                                               "Tagetes", "patula", "Bonanza Mix"})
                      .ecrire());
    // Family "1" points at Solanaceae, which has no synonyms, so the syn label of plant 2 is
    // empty.
    dat.ecrire(2, plante(QStringLiteral("1"), {"Petunia", "x hybrida", "Surfinia", "Petunia", "hybrida",
                                               "Blue", "Petunia", "", ""})
                      .ecrire());
    dat.ecrire(3, plante(QStringLiteral("Lamiaceae"), {"Salvia", "splendens", ""}).ecrire());
    e.nb_esp = 3;
    FichierRec fam(e.rep_data + QStringLiteral("famill.dat"), t_famille::LONGUEUR);
    fam.ecrire(1, t_famille{QStringLiteral("Solanaceae"), QString()}.ecrire());
    fam.ecrire(2,
               t_famille{QStringLiteral("Asteraceae"), QStringLiteral("Compositae, Tubuliflores")}.ecrire());
    // Only record 1 of the observations file is written, and it is empty.
    FichierRec obs(e.rep_data + QStringLiteral("ann.obs"), t_obs::LONGUEUR);
    obs.ecrire(1, t_obs{}.ecrire());
}

} // namespace

// Each test starts from a bench built by init, with plant 1 loaded and the main window at 1005,
// 495 twips. cleanup destroys that bench, so no state passes from one test to the next.
class TestFNomTri : public QObject {
    Q_OBJECT
    std::unique_ptr<Banc> b;
    // Owned by the sheet, so cleanup clears it before the bench, and the sheet with it, is
    // destroyed.
    f_nom_tri* pop = nullptr;

    // Ends the whole run with the label's name, rather than letting a missing label crash on a
    // null pointer further on.
    QLabel* label(const QString& nom) {
        auto* l = pop->findChild<QLabel*>(nom);
        if (!l) qFatal("label %s missing", qPrintable(nom));
        return l;
    }
    // charge_fiche reads the plant that esp_cour names. The pop-up's labels then change through
    // the bench's refresh, even while the pop-up is closed.
    void charger(int plante) {
        b->etat.esp_cour = plante;
        charge_fiche(b->etat);
    }
    // The main window's outer place, in twips.
    void placer_principale(int gauche, int haut) {
        // The window manager may place a window after move returns, so QTRY_COMPARE waits until
        // the frame's outer corner is where it was asked.
        b->principale.move(px(gauche), px(haut));
        QTRY_COMPARE(b->principale.frameGeometry().topLeft(), QPoint(px(gauche), px(haut)));
    }
    QPoint place_attendue() {
        const QRect m = b->principale.frameGeometry();
        // Expected pop-up place: take the main window's frame corner as read back, turn it into
        // twips, add 500 across and 2000 down, and turn it back into pixels. Reading the real
        // frame keeps the check true if the window manager shifted the window.
        return QPoint(px(twips(m.x()) + 500), px(twips(m.y()) + 2000));
    }
    void ouvrir() {
        // Clicks through the main window's QWindow at point 20, 9 of the genre label, mapped into
        // main-window coordinates. Qt's own hit testing then picks the control under the pointer,
        // as it would for a user.
        QTest::mouseClick(b->principale.windowHandle(), Qt::LeftButton, {},
                          b->fiche->findChild<QWidget*>("genre")->mapTo(&b->principale, QPoint(20, 9)));
        QVERIFY(pop->isVisible());
    }

  private slots:
    // Order matters here. The state's ihm points at the bench so refreshes reach the windows, the
    // data files exist before the sheet is built, and the main window is placed before it is
    // shown. Plant 1 is loaded last, once the window is exposed.
    void init() {
        b = std::make_unique<Banc>();
        QVERIFY(b->dossier.isValid());
        b->etat.ihm = b.get();
        donnees(*b);
        // 12000 by 7300 twips.
        b->principale.resize(px(12000), px(7300));
        b->fiche = new f_spe_fich(b->etat, &b->principale);
        pop = b->fiche->nom_tri();
        QVERIFY(pop);
        placer_principale(1005, 495);
        b->principale.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b->principale));
        charger(1);
    }
    // pop is cleared first, because destroying the bench deletes the sheet that owns the pop-up.
    void cleanup() {
        pop = nullptr;
        b.reset();
    }

    // Checks the pop-up as built, before any click: a separate top-level window, hidden and white,
    // with the synonym and first-name labels in italics and the family label not.
    void fenetre() {
        QCOMPARE(pop->windowTitle(), QStringLiteral("Nomenclatures"));
        QVERIFY(pop->isWindow());
        QCOMPARE(pop->size(), QSize(475, 216)); // 7125 x 3240 twips
        QCOMPARE(pop->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(!pop->isVisible());
        QVERIFY(label("syn")->font().italic());
        QVERIFY(label("genre_1")->font().italic());
        QVERIFY(!label("fam")->font().italic());
        QCOMPARE(label("fam")->geometry(), QRect(16, 32, 174, 17));
        QCOMPARE(label("genre_2")->geometry().topLeft(), QPoint(19, 116));
        auto* ok = pop->findChild<QPushButton*>("Commande1");
        QVERIFY(ok);
        QCOMPARE(ok->text(), QStringLiteral("Ok"));
        QCOMPARE(ok->geometry(), QRect(392, 180, 62, 28));
        // Hidden labels that keep the nomenclature names of the menu.
        const QStringList noms = {"Famille: ", "&Vezivod", "&Vuvuzevivaz", "&Bonnier"};
        // Each of flor_lab_0 to flor_lab_3 must hold its text while staying hidden.
        for (int i = 0; i <= 3; ++i) {
            QCOMPARE(label(QStringLiteral("flor_lab_%1").arg(i))->text(), noms[i]);
            QVERIFY(label(QStringLiteral("flor_lab_%1").arg(i))->isHidden());
        }
        // Name 3 stays hidden even though plant 1 has a third name; noms_de_la_plante shows that
        // its label still carries the text.
        QVERIFY(label("genre_3")->isHidden());
        QVERIFY(!label("genre_1")->isHidden());
    }

    // Expected label texts per plant. The family name is padded with blanks to 70 characters.
    // Synonyms come in parentheses and are empty when the family has none. Each name joins genus,
    // species and variety with single blanks, so empty parts leave trailing blanks, as in "Tagetes
    // nana " and "Petunia  ".
    void noms_de_la_plante_data() {
        QTest::addColumn<int>("plante");
        QTest::addColumn<QString>("fam");
        QTest::addColumn<QString>("syn");
        QTest::addColumn<QString>("genre1");
        QTest::addColumn<QString>("genre2");
        QTest::addColumn<QString>("genre3");
        QTest::newRow("synonymes") << 1 << QStringLiteral("Asteraceae").leftJustified(70)
                                   << "(Compositae, Tubuliflores)"
                                   << "Tagetes patula Bonanza"
                                   << "Tagetes nana "
                                   << "Tagetes patula Bonanza Mix";
        QTest::newRow("sans synonymes") << 2 << QStringLiteral("Solanaceae").leftJustified(70) << ""
                                        << "Petunia x hybrida Surfinia"
                                        << "Petunia hybrida Blue"
                                        << "Petunia  ";
    }
    void noms_de_la_plante() {
        QFETCH(int, plante);
        QFETCH(QString, fam);
        QFETCH(QString, syn);
        QFETCH(QString, genre1);
        QFETCH(QString, genre2);
        QFETCH(QString, genre3);
        // Plant 1 is already loaded by init.
        if (plante != 1) charger(plante);
        QCOMPARE(label("fam")->text(), fam);
        QCOMPARE(label("syn")->text(), syn);
        QCOMPARE(label("genre_1")->text(), genre1);
        QCOMPARE(label("genre_2")->text(), genre2);
        QCOMPARE(label("genre_3")->text(), genre3);
    }

    // Loading another plant while the pop-up is closed updates its labels and leaves it closed.
    void suit_la_plante_meme_cachee() {
        charger(2);
        QVERIFY(!pop->isVisible());
        QCOMPARE(label("genre_1")->text(), QStringLiteral("Petunia x hybrida Surfinia"));
        QCOMPARE(label("syn")->text(), QString());
    }

    void s_ouvre_relativement_a_la_fenetre_principale() {
        ouvrir();
        // At 15 twips a pixel, 1505 and 2495 twips are about 100.3 and 166.3, so the frame's
        // corner lands at 100, 166.
        QCOMPARE(pop->pos(), place_attendue());
        // Main window at Left 1005, Top 495 twips: pop-up at 1505, 2495.
        QCOMPARE(pop->frameGeometry().topLeft(), QPoint(100, 166));
        // The wait lets queued events run, so the pop-up and the state's visible flag must still
        // be set afterwards, not only right after the click.
        QTest::qWait(50);
        QVERIFY(pop->isVisible());
        QVERIFY(b->etat.nom_tri.visible);
        // Hidden so that the next click must open it again.
        pop->hide();
        placer_principale(3000, 1500);
        ouvrir();
        QCOMPARE(pop->pos(), place_attendue());
        // 3000, 1500 twips are 200, 100 pixels. Adding 500 and 2000 twips gives 3500 on both axes,
        // and 3500 / 15 is 233.3, so 233, that is 200 + 33 and 100 + 133.
        QCOMPARE(pop->pos(), QPoint(200 + 33, 100 + 133));
    }

    void un_clic_le_cache_data() {
        QTest::addColumn<QString>("cible");
        QTest::newRow("famille") << "fam";
        QTest::newRow("synonymes") << "syn";
        QTest::newRow("nom 1") << "genre_1";
        QTest::newRow("nom 2") << "genre_2";
        // An empty name stands for the pop-up's background.
        QTest::newRow("fond") << "";
        QTest::newRow("Ok") << "Commande1";
    }
    void un_clic_le_cache() {
        QFETCH(QString, cible);
        ouvrir();
        QVERIFY(QTest::qWaitForWindowExposed(pop));
        QPoint p(40, 200); // background, away from every control
        // A named target is hit 5 pixels in from its left edge, at half its height, in pop-up
        // coordinates.
        if (!cible.isEmpty()) {
            QWidget* w = pop->findChild<QWidget*>(cible);
            QVERIFY(w);
            p = w->mapTo(pop, QPoint(5, w->height() / 2));
        }
        // Sent through the pop-up's own QWindow so the control under the point gets the press.
        // Whatever it hits, both the pop-up and the state's flag must end hidden.
        QTest::mouseClick(pop->windowHandle(), Qt::LeftButton, {}, p);
        QVERIFY(!pop->isVisible());
        QVERIFY(!b->etat.nom_tri.visible);
    }

    void la_perte_d_activation_le_cache() {
        ouvrir();
        pop->activateWindow();
        // Where the platform cannot activate windows, the test is skipped rather than failed.
        if (!QTest::qWaitForWindowActive(pop)) QSKIP("no window activation on this platform");
        QVERIFY(pop->isVisible());
        b->principale.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&b->principale));
        // Handing activation back to the main window must close the pop-up and clear
        // nom_tri.visible. QTRY waits because deactivation arrives through the event loop.
        QTRY_VERIFY(!pop->isVisible());
        QVERIFY(!b->etat.nom_tri.visible);
        // Shown again from the sheet, it stays.
        ouvrir();
        // The pause gives any late deactivation event time to run; the reopened pop-up must
        // survive it.
        QTest::qWait(100);
        QVERIFY(pop->isVisible());
        // Shown once more while it is the active window: leaving it still
        // hides it.
        pop->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pop));
        // Calling montrer on a pop-up that is already active must not stop the next loss of
        // activation from hiding it.
        pop->montrer();
        b->principale.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&b->principale));
        QTRY_VERIFY(!pop->isVisible());
    }

    // rafraichir follows etat.nom_tri.visible alone: when it is set, the pop-up shows at the
    // expected place; when it is cleared, the pop-up hides.
    void rafraichir_suit_l_etat() {
        b->etat.nom_tri.visible = true;
        pop->rafraichir();
        QVERIFY(pop->isVisible());
        QCOMPARE(pop->pos(), place_attendue());
        b->etat.nom_tri.visible = false;
        pop->rafraichir();
        QVERIFY(!pop->isVisible());
    }
};

// QTEST_MAIN supplies main with an application object. The moc include is needed because the
// Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestFNomTri)
#include "tst_f_nom_tri.moc"
