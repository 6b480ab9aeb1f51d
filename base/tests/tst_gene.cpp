// The credits window driven directly: texts copied from the hidden labels,
// the page switch, the typing of page 1 at each activation, "Ok", its place
// inside the main window, and the keys inside the program's main window.
#include "credits.h"
#include "demarrage.h"
#include "etat.h"
#include "exemple.h"
#include "f_MDI.h"
#include "f_com_fich.h"
#include "f_spe_fich.h"
#include "gene.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <memory>

namespace {

// A stand-in for the main window: a fixed inner area under a title, which
// holds other child windows, one that takes the focus and one that does not.
struct Principale {
    QMainWindow fenetre;
    QWidget* interieur = new QWidget;
    QLineEdit* autre = new QLineEdit(interieur);
    QLabel* sans_focus = new QLabel(QStringLiteral("fiche"), interieur);
    Principale() {
        interieur->setFixedSize(632, 434);
        autre->setGeometry(0, 0, 632, 217);
        sans_focus->setGeometry(0, 217, 632, 217);
        fenetre.setCentralWidget(interieur);
        fenetre.move(50, 40);
        fenetre.show();
    }
    void clic(QWidget* w, QPoint pos) {
        QTest::mouseClick(fenetre.windowHandle(), Qt::LeftButton, {}, w->mapTo(&fenetre, pos));
    }
};

QLabel* label(QWidget* g, const QString& nom) {
    auto* l = g->findChild<QLabel*>(nom);
    if (!l) qFatal("no label %s", qPrintable(nom));
    return l;
}
QString texte(QWidget* g, int k) {
    return label(g, QStringLiteral("texte_%1").arg(k))->text();
}
QString data(QWidget* g, int k) {
    return label(g, QStringLiteral("data_%1").arg(k))->text();
}
QGroupBox* page(QWidget* g, int v) {
    return g->findChild<QGroupBox*>(QStringLiteral("Frame1_%1").arg(v));
}

// The pages shown, by number.
QList<int> pages_visibles(QWidget* g) {
    QList<int> v;
    for (int i = 0; i < 8; ++i)
        if (!page(g, i)->isHidden()) v << i;
    return v;
}

// The program started on the sample data set, its main window active; what
// went wrong otherwise.
QString demarrer(exemple::Dossier& dossier, Programme& p) {
    const QString echec = dossier.preparer();
    if (!echec.isEmpty()) return echec;
    if (!Main(p, QString())) return QStringLiteral("the program did not start");
    if (!QTest::qWaitForWindowActive(p.mdi.get())) return QStringLiteral("its main window is not active");
    return QString();
}

// The credits opened by "A propos ..." over the program's main window while
// its species list has the focus (avant), their typing done; null when they
// do not show.
gene* credits_sur_la_liste(Programme& p, QWidget*& avant) {
    avant = p.mdi->panneau()->findChild<QWidget*>(QStringLiteral("liste_esp_0"));
    if (!avant || !avant->isVisible()) return nullptr;
    avant->setFocus();
    p.mdi->entree(5, 2)->trigger();
    gene* g = p.mdi->credits();
    if (!g || !g->isVisible()) return nullptr;
    g->terminer_frappe();
    return g;
}

} // namespace

class TestGene : public QObject {
    Q_OBJECT

    Etat etat;

  private slots:
    void chargement();
    void copie_texte_data();
    void copie_texte();
    void premiere_activation();
    void frappe_sans_blocage();
    void choix_page_data();
    void choix_page();
    void barre_a_la_souris();
    void retour_apres_masquage();
    void retour_depuis_autre_fenetre();
    void fenetre_a_part_activee();
    void ok_masque();
    void place_dans_la_principale();
    void touches_dans_la_principale();
    void gauche_droite_sur_la_barre();
    void entree_sur_ok_data();
    void entree_sur_ok();
    void dessins();
};

void TestGene::chargement() {
    Principale p;
    gene g(etat, p.interieur);
    QCOMPARE(g.windowTitle(), QString("A Propos"));
    // Texts 2 to 14 are copied at loading, 0 and 1 wait for page 1.
    for (int k = 2; k <= 14; ++k) {
        QVERIFY2(!data(&g, k).isEmpty(), qPrintable(QString::number(k)));
        QCOMPARE(texte(&g, k), texte_credits(data(&g, k)));
    }
    QVERIFY(texte(&g, 0).isEmpty());
    QVERIFY(texte(&g, 1).isEmpty());
    QVERIFY(data(&g, 14).contains('|'));
    QVERIFY(texte(&g, 14).contains("\r\n"));
    for (int k = 0; k <= 14; ++k) {
        QVERIFY(label(&g, QStringLiteral("data_%1").arg(k))->isHidden());
        QCOMPARE(label(&g, QStringLiteral("texte_%1").arg(k))->font().family(), QString("Liberation Serif"));
    }
    QVERIFY(pages_visibles(&g).isEmpty());
    auto* barre = g.findChild<QScrollBar*>("VScroll1");
    QCOMPARE(barre->minimum(), 0);
    QCOMPARE(barre->maximum(), 7);
    QCOMPARE(barre->geometry(), QRect(592, 12, 25, 357));
    QCOMPARE(g.findChild<QPushButton*>("Command1")->geometry(), QRect(592, 376, 25, 45));
    QCOMPARE(g.findChild<QPushButton*>("Command1")->text(), QString("Ok"));
    QCOMPARE(page(&g, 3)->size(), QSize(585, 417));
}

void TestGene::copie_texte_data() {
    QTest::addColumn<QString>("cache");
    QTest::addColumn<QString>("vu");
    QTest::addColumn<bool>("frappe");
    QTest::newRow("a|b") << "a|b" << QString("a") + QChar(13) + QChar(10) + "b" << false;
    QTest::newRow("vide") << ""
                          << "" << false;
    QTest::newRow("a|b tapé") << "a|b"
                              << "a\r\nb" << true;
    QTest::newRow("vide tapé") << ""
                               << "" << true;
}

void TestGene::copie_texte() {
    QFETCH(QString, cache);
    QFETCH(QString, vu);
    QFETCH(bool, frappe);
    gene g(etat, nullptr);
    label(&g, "data_5")->setText(cache);
    QVERIFY(!texte(&g, 5).isEmpty());
    g.aff_texte(5, frappe);
    g.terminer_frappe();
    QCOMPARE(texte(&g, 5), vu);
    // A number without a text changes nothing.
    g.aff_texte(15);
    g.aff_texte(-1, true);
    QVERIFY(!g.frappe_en_cours());
}

void TestGene::premiere_activation() {
    // The bar already stands at 0: page 1 is shown and typed all the same.
    Principale p;
    gene g(etat, p.interieur);
    g.montrer();
    QCOMPARE(pages_visibles(&g), QList<int>{0});
    QCOMPARE(page(&g, 0)->title(), QString("Page 1"));
    QCOMPARE(page(&g, 0)->pos(), QPoint(0, 4));
    QVERIFY(g.frappe_en_cours());
    QVERIFY(texte(&g, 0).size() < texte_credits(data(&g, 0)).size());
    g.terminer_frappe();
    QCOMPARE(texte(&g, 0), texte_credits(data(&g, 0)));
    QCOMPARE(texte(&g, 1), texte_credits(data(&g, 1)));
    QVERIFY(!g.frappe_en_cours());
}

void TestGene::frappe_sans_blocage() {
    // The typing runs on the event loop, a character at a time.
    gene g(etat, nullptr);
    g.montrer();
    const QString entier = data(&g, 1);
    QTRY_VERIFY_WITH_TIMEOUT(!texte(&g, 1).isEmpty(), 20000);
    const QString vu = texte(&g, 1);
    QVERIFY(vu.size() < texte_credits(entier).size());
    bool prefixe = false;
    for (qsizetype n = 1; n <= entier.size() && !prefixe; ++n)
        prefixe = texte_credits(entier.left(n)) == vu;
    QVERIFY2(prefixe, qPrintable(vu));
    QCOMPARE(texte(&g, 0), texte_credits(data(&g, 0)));
    QTRY_COMPARE_WITH_TIMEOUT(texte(&g, 1), texte_credits(entier), 30000);
    QVERIFY(!g.frappe_en_cours());
}

void TestGene::choix_page_data() {
    QTest::addColumn<int>("valeur");
    QTest::addColumn<QString>("legende");
    QTest::addColumn<QList<int>>("textes");
    QTest::newRow("page 2") << 1 << "Page 2" << QList<int>{2};
    QTest::newRow("page 4") << 3 << "Page 4" << QList<int>{12, 13};
    QTest::newRow("page 5") << 4 << "Page 5" << QList<int>{5, 6};
    QTest::newRow("page 8") << 7 << "Page 8" << QList<int>{11, 14};
}

void TestGene::choix_page() {
    QFETCH(int, valeur);
    QFETCH(QString, legende);
    QFETCH(QList<int>, textes);
    gene g(etat, nullptr);
    g.montrer();
    g.terminer_frappe();
    QCOMPARE(page(&g, valeur)->title(), QString());
    g.findChild<QScrollBar*>("VScroll1")->setValue(valeur);
    QCOMPARE(pages_visibles(&g), QList<int>{valeur});
    QCOMPARE(page(&g, valeur)->title(), legende);
    QCOMPARE(page(&g, valeur)->pos(), QPoint(0, 4));
    QVERIFY(!g.frappe_en_cours());
    for (int k : textes) {
        QVERIFY(label(&g, QStringLiteral("texte_%1").arg(k))->parentWidget() == page(&g, valeur));
        QCOMPARE(texte(&g, k), texte_credits(data(&g, k)));
    }
}

void TestGene::barre_a_la_souris() {
    gene g(etat, nullptr);
    g.montrer();
    auto* barre = g.findChild<QScrollBar*>("VScroll1");
    // The lower arrow of the bar: the next page.
    QTest::mouseClick(barre, Qt::LeftButton, {}, QPoint(barre->width() / 2, barre->height() - 4));
    QCOMPARE(barre->value(), 1);
    QCOMPARE(pages_visibles(&g), QList<int>{1});
    QCOMPARE(page(&g, 1)->title(), QString("Page 2"));
    // Leaving page 1 mid-typing leaves its texts whole.
    QVERIFY(!g.frappe_en_cours());
    QCOMPARE(texte(&g, 1), texte_credits(data(&g, 1)));
}

void TestGene::retour_apres_masquage() {
    gene g(etat, nullptr);
    g.montrer();
    g.terminer_frappe();
    auto* barre = g.findChild<QScrollBar*>("VScroll1");
    barre->setValue(3);
    QCOMPARE(pages_visibles(&g), QList<int>{3});
    QTest::mouseClick(g.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QVERIFY(g.isHidden());
    QCOMPARE(texte(&g, 0), texte_credits(data(&g, 0)));

    g.montrer();
    QCOMPARE(barre->value(), 0);
    QCOMPARE(pages_visibles(&g), QList<int>{0});
    QCOMPARE(page(&g, 0)->title(), QString("Page 1"));
    QVERIFY(g.frappe_en_cours());
    QVERIFY(texte(&g, 0).size() < texte_credits(data(&g, 0)).size());
    QVERIFY(texte(&g, 1).isEmpty());
    g.terminer_frappe();
    QCOMPARE(texte(&g, 0), texte_credits(data(&g, 0)));
    QCOMPARE(texte(&g, 1), texte_credits(data(&g, 1)));

    // Hidden and shown again on page 1: the bar does not move, nothing is typed.
    g.hide();
    g.montrer();
    QVERIFY(!g.frappe_en_cours());
    QCOMPARE(texte(&g, 1), texte_credits(data(&g, 1)));
}

void TestGene::retour_depuis_autre_fenetre() {
    // Another child window of the main window, then back to the credits
    // with a click: an activation.
    Principale p;
    QVERIFY(QTest::qWaitForWindowActive(&p.fenetre));
    gene g(etat, p.interieur);
    g.montrer();
    QVERIFY(g.isAncestorOf(QApplication::focusWidget()) || g.hasFocus());
    g.terminer_frappe();
    auto* barre = g.findChild<QScrollBar*>("VScroll1");
    barre->setValue(5);

    // The strip of the other window the credits leave uncovered.
    p.clic(p.autre, QPoint(p.autre->width() - 2, 200));
    QTRY_VERIFY(p.autre->hasFocus());
    QCOMPARE(barre->value(), 5);
    p.clic(&g, QPoint(300, 300));
    QVERIFY(g.hasFocus());
    QCOMPARE(barre->value(), 0);
    QCOMPARE(pages_visibles(&g), QList<int>{0});
    QVERIFY(g.frappe_en_cours());
    g.terminer_frappe();
    QCOMPARE(texte(&g, 0), texte_credits(data(&g, 0)));

    // Clicks within the credits are no new activation.
    barre->setValue(5);
    p.clic(&g, QPoint(300, 300));
    QCOMPARE(barre->value(), 5);

    // A click on another child window that takes no focus leaves the
    // credits too: coming back with a click on the bar is an activation,
    // before the click moves the bar.
    p.clic(p.sans_focus, QPoint(p.sans_focus->width() - 2, 100));
    QVERIFY(g.hasFocus());
    QCOMPARE(barre->value(), 5);
    p.clic(barre, QPoint(barre->width() / 2, barre->height() - 4));
    QCOMPARE(barre->value(), 1);
    QCOMPARE(pages_visibles(&g), QList<int>{1});
    QCOMPARE(texte(&g, 1), texte_credits(data(&g, 1)));
}

void TestGene::fenetre_a_part_activee() {
    // Without a main window it is a window of its own, which the window
    // system activates.
    Principale p;
    gene g(etat, nullptr);
    g.montrer();
    QVERIFY(QTest::qWaitForWindowActive(&g));
    g.terminer_frappe();
    auto* barre = g.findChild<QScrollBar*>("VScroll1");
    barre->setValue(5);

    p.fenetre.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &p.fenetre);
    QCOMPARE(barre->value(), 5);
    g.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &g);
    QCOMPARE(barre->value(), 0);
    QCOMPARE(pages_visibles(&g), QList<int>{0});
    QVERIFY(g.frappe_en_cours());
    g.terminer_frappe();
    QCOMPARE(texte(&g, 0), texte_credits(data(&g, 0)));
}

void TestGene::ok_masque() {
    Principale p;
    QPointer<gene> g = new gene(etat, p.interieur);
    g->montrer();
    g->terminer_frappe();
    QTest::mouseClick(g->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QVERIFY(g->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Hidden, not unloaded: it keeps its texts.
    QVERIFY(!g.isNull());
    QCOMPARE(texte(g, 0), texte_credits(data(g, 0)));
}

void TestGene::place_dans_la_principale() {
    Principale p;
    gene g(etat, p.interieur);
    g.montrer();
    // A child of the inner area, at its top left corner, whole within it,
    // over the other child windows.
    QVERIFY(!g.isWindow());
    QCOMPARE(g.pos(), QPoint(0, 0));
    QVERIFY(p.interieur->rect().contains(g.geometry()));
    for (const QPoint pt : {QPoint(5, 5), p.interieur->rect().center(), QPoint(620, 428)}) {
        QWidget* dessus = p.interieur->childAt(pt);
        QVERIFY(dessus == &g || g.isAncestorOf(dessus));
    }
    // Its caption on its own strip, above the client area.
    auto* legende = g.findChild<QLabel*>("legende");
    QVERIFY(legende && legende->isVisible());
    QCOMPARE(legende->text(), QString("A Propos"));
    auto* client = g.findChild<QWidget*>("client");
    QVERIFY(client->geometry().top() >= legende->geometry().bottom());
    QCOMPARE(client->size(), QSize(625, 421));
    QVERIFY(g.rect().contains(client->geometry()));

    // The main window moves: the credits go with it.
    const QPoint origine = g.mapToGlobal(QPoint(0, 0));
    p.fenetre.move(p.fenetre.pos() + QPoint(30, 20));
    QTRY_COMPARE(g.mapToGlobal(QPoint(0, 0)), origine + QPoint(30, 20));
    QCOMPARE(g.pos(), QPoint(0, 0));
}

// Over the program's own main window, Tab and the arrow keys stay inside
// the credits: the bar takes the focus and turns the pages, and nothing of
// the sheet behind them moves; after "Ok" the sheet is as it was.
void TestGene::touches_dans_la_principale() {
    exemple::Dossier dossier;
    Programme p;
    const QString echec = demarrer(dossier, p);
    QVERIFY2(echec.isEmpty(), qPrintable(echec));
    QScrollArea* zone = p.mdi->fiche()->defilement();
    QScrollBar* defil = zone->verticalScrollBar();
    QVERIFY(defil->maximum() > 0);
    auto place = [&](const char* nom) {
        return p.mdi->fiche()->findChild<QLabel*>(QLatin1String(nom))->mapTo(zone->viewport(), QPoint());
    };
    const int haut = defil->value();
    const QPoint genre = place("genre"), espece = place("espec");
    // The user was in the species list.
    QWidget* avant = nullptr;
    gene* g = credits_sur_la_liste(p, avant);
    QVERIFY(g);
    auto* barre = g->findChild<QScrollBar*>("VScroll1");

    const struct {
        Qt::Key touche;
        Qt::KeyboardModifiers maj;
        const char* focus; // the control that has it after the key
        int page;
    } pas[] = {
        // The window itself has the focus: keys go nowhere.
        {Qt::Key_Down, {}, "", 0},
        {Qt::Key_PageDown, {}, "", 0},
        {Qt::Key_End, {}, "", 0},
        {Qt::Key_Tab, {}, "VScroll1", 0},
        {Qt::Key_Down, {}, "VScroll1", 1},
        {Qt::Key_PageDown, {}, "VScroll1", 2},
        {Qt::Key_Tab, {}, "Command1", 2},
        {Qt::Key_Tab, {}, "VScroll1", 2},
        {Qt::Key_Tab, {}, "Command1", 2},
        {Qt::Key_Tab, Qt::ShiftModifier, "VScroll1", 2},
        {Qt::Key_Tab, Qt::ShiftModifier, "Command1", 2},
        {Qt::Key_Backtab, {}, "VScroll1", 2},
        {Qt::Key_End, {}, "VScroll1", 7},
        {Qt::Key_PageDown, {}, "VScroll1", 7},
        {Qt::Key_Down, {}, "VScroll1", 7},
        {Qt::Key_Up, {}, "VScroll1", 6},
        {Qt::Key_PageUp, {}, "VScroll1", 5},
        {Qt::Key_Tab, {}, "Command1", 5},
        // The arrow keys on "Ok" move the focus, and stay inside too.
        {Qt::Key_Down, {}, "VScroll1", 5},
        {Qt::Key_Tab, {}, "Command1", 5},
        {Qt::Key_Up, {}, "VScroll1", 5},
        {Qt::Key_Home, {}, "VScroll1", 0},
        {Qt::Key_Tab, {}, "Command1", 0},
        {Qt::Key_Right, {}, "VScroll1", 0},
        {Qt::Key_Tab, {}, "Command1", 0},
        {Qt::Key_Left, {}, "VScroll1", 0},
        {Qt::Key_Tab, {}, "Command1", 0},
        {Qt::Key_PageDown, {}, "Command1", 0},
    };
    int n = 0;
    for (const auto& k : pas) {
        const QString etape = QStringLiteral("step %1").arg(n++);
        QTest::keyClick(p.mdi->windowHandle(), k.touche, k.maj);
        QWidget* f = QApplication::focusWidget();
        QVERIFY2(f == g || g->isAncestorOf(f),
                 qPrintable(etape + QStringLiteral(": focus on %1").arg(f ? f->objectName() : QString())));
        QCOMPARE(f == g ? QString() : f->objectName(), QString::fromLatin1(k.focus));
        QVERIFY2(barre->value() == k.page, qPrintable(etape));
        QCOMPARE(pages_visibles(g), QList<int>{k.page});
        QVERIFY2(defil->value() == haut, qPrintable(etape));
    }

    // "Ok" from the keyboard: the sheet as it was, its names in their place,
    // and the focus back where it was, not on the sheet.
    QTest::keyClick(p.mdi->windowHandle(), Qt::Key_Space);
    QTRY_VERIFY(g->isHidden());
    QCOMPARE(defil->value(), haut);
    QCOMPARE(place("genre"), genre);
    QCOMPARE(place("espec"), espece);
    QVERIFY(zone->viewport()->rect().contains(QRect(genre, QSize(1, 1))));
    QCOMPARE(QApplication::focusWidget(), avant);
    dossier.quitter();
}

// On the bar, Left turns back a page and Right on, as Up and Down do, and
// they stop at the first and the last page.
void TestGene::gauche_droite_sur_la_barre() {
    Principale p;
    QVERIFY(QTest::qWaitForWindowActive(&p.fenetre));
    gene g(etat, p.interieur);
    g.montrer();
    g.terminer_frappe();
    auto* barre = g.findChild<QScrollBar*>("VScroll1");
    QTest::keyClick(p.fenetre.windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), barre);
    const struct {
        Qt::Key touche;
        Qt::KeyboardModifiers maj;
        int page;
    } pas[] = {
        {Qt::Key_Right, {}, 1},
        {Qt::Key_Right, {}, 2},
        {Qt::Key_Left, {}, 1},
        {Qt::Key_Left, {}, 0},
        {Qt::Key_Left, {}, 0},
        {Qt::Key_Down, {}, 1},
        {Qt::Key_Right, Qt::KeypadModifier, 2},
        {Qt::Key_Left, Qt::KeypadModifier, 1},
        {Qt::Key_End, {}, 7},
        {Qt::Key_Right, {}, 7},
        {Qt::Key_Left, {}, 6},
        {Qt::Key_Up, {}, 5},
    };
    int n = 0;
    for (const auto& k : pas) {
        const QString etape = QStringLiteral("step %1").arg(n++);
        QTest::keyClick(p.fenetre.windowHandle(), k.touche, k.maj);
        QVERIFY2(QApplication::focusWidget() == barre, qPrintable(etape));
        QVERIFY2(barre->value() == k.page,
                 qPrintable(etape + QStringLiteral(": page %1").arg(barre->value() + 1)));
        QCOMPARE(pages_visibles(&g), QList<int>{k.page});
        QCOMPARE(page(&g, k.page)->title(), QStringLiteral("Page %1").arg(k.page + 1));
    }
}

void TestGene::entree_sur_ok_data() {
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("maj");
    QTest::newRow("Entrée") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Entrée du pavé") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// Enter, or the keypad's Enter, on the focused "Ok" presses it, over the
// program's own main window: the credits hide and the focus goes back where
// it was. On the bar it does nothing.
void TestGene::entree_sur_ok() {
    QFETCH(int, touche);
    QFETCH(int, maj);
    exemple::Dossier dossier;
    Programme p;
    const QString echec = demarrer(dossier, p);
    QVERIFY2(echec.isEmpty(), qPrintable(echec));
    QWidget* avant = nullptr;
    gene* g = credits_sur_la_liste(p, avant);
    QVERIFY(g);
    auto* barre = g->findChild<QScrollBar*>("VScroll1");
    auto* ok = g->findChild<QPushButton*>("Command1");
    QWindow* fenetre = p.mdi->windowHandle();

    QTest::keyClick(fenetre, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), barre);
    QTest::keyClick(fenetre, Qt::Key_PageDown);
    QTest::keyClick(fenetre, Qt::Key(touche), Qt::KeyboardModifiers(maj));
    QVERIFY(g->isVisible());
    QCOMPARE(QApplication::focusWidget(), barre);
    QCOMPARE(barre->value(), 1);

    QTest::keyClick(fenetre, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ok);
    QTest::keyClick(fenetre, Qt::Key(touche), Qt::KeyboardModifiers(maj));
    QVERIFY(g->isHidden());
    QCOMPARE(QApplication::focusWidget(), avant);
    // Hidden, not unloaded: "A propos ..." shows it again, on page 1.
    p.mdi->entree(5, 2)->trigger();
    QVERIFY(g->isVisible());
    QCOMPARE(barre->value(), 0);
    g->terminer_frappe();
    dossier.quitter();
}

void TestGene::dessins() {
    gene g(etat, nullptr);
    for (const char* nom :
         {"Picture1_0", "Picture1_1", "Picture1_2", "Picture1_3", "Picture1_7", "Picture2"}) {
        QLabel* l = label(&g, QString::fromLatin1(nom));
        QVERIFY2(!l->pixmap().isNull(), nom);
        QVERIFY2(l->pixmap().width() <= l->width() && l->pixmap().height() <= l->height(), nom);
    }
    QCOMPARE(label(&g, "Picture1_1")->parentWidget(), page(&g, 0));
    QCOMPARE(label(&g, "Picture2")->parentWidget(), page(&g, 6));
    QVERIFY(!page(&g, 5)->findChild<QLabel*>("Picture1_5"));
}

QTEST_MAIN(TestGene)
#include "tst_gene.moc"
