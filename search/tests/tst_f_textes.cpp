// The name, origin and observation dialogs driven through their real
// widgets: their layout, Enter as "Cherche", "Annule" and the close box, the
// nomenclature rule, empty fields at each new search, centring; then the
// whole road in the started program, from the menu to the selection page.
#include "jeu_textes.h"

#include "../../base/tests/jeu_complet.h"
#include "demarrage.h"
#include "dialogue_recherche.h"
#include "etat_recherche.h"
#include "f_MDI.h"
#include "fenetres_recherche.h"
#include "liste_box.h"
#include "menus.h"
#include "twips.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

using plateforme::px;
using plateforme::rect_twips;

namespace {

// The list fixture with the text-search data, a stand-in main window and the
// search side's windows on it.
struct BancFenetres : jeu::Banc {
    QWidget principale;
    std::unique_ptr<FenetresRecherche> fenetres;
    // The order matters here: the data is written first, the parent is sized and shown before
    // FenetresRecherche is built on it with the fixture's etat, and demarrer runs last, once those
    // windows exist.
    BancFenetres() {
        jeu_textes::ecrire_donnees(*this);
        // The main window is sized from twips through px, 9540 by 7215, so the centring checks
        // measure against a known frame; the corner 120, 90 is also the first of the two corners
        // centrage uses.
        principale.setGeometry(120, 90, px(9540), px(7215));
        principale.show();
        fenetres = std::make_unique<FenetresRecherche>(etat, &principale);
        demarrer();
    }
    // The windows are reset in the destructor body, so they go before principale, their parent,
    // and before the base fixture whose etat they were built on.
    ~BancFenetres() { fenetres.reset(); }
    DialogueRecherche* fenetre(Dialogue d) { return fenetres->fenetre(d); }
};

// Maps the search menu's entries 1 to 3 to the dialogs' object names, and any other number to
// f_obs; the tests take the Dialogue value as menu − 1, so disposition_data passes d + 1 and
// entree asks existante for Dialogue(menu − 1).
const char* nom_dialogue(int menu) {
    return menu == 1 ? "f_nom_uti" : menu == 2 ? "f_phy" : "f_obs";
}

// Types a text key by key, accented letters and ligatures included.
void taper(QWidget* w, const QString& texte) {
    // Each character goes as its own key click with Qt::Key_unknown and the character as the event
    // text, so the line edit inserts it from the text alone; "É" or "œ" need no key code.
    for (const QChar c : texte)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Escape or the close box.
void fermer(DialogueRecherche* d) {
    // Goes straight to QDialog::reject, the path Escape and the close box take in a QDialog, so
    // the dialog's own rejection handling runs as it would for the user.
    static_cast<QDialog*>(d)->reject();
}

// Acts in the dialog named nom once it shows, from a polling timer while its
// modal loop runs. A dialog still shown after the action is cancelled, so a
// failed check never leaves the test waiting.
void piloter(const QString& nom, const std::function<void(DialogueRecherche*)>& action) {
    // The timer hangs on the application, since it must exist before the dialog is shown; it
    // removes itself with deleteLater once it has acted.
    auto* t = new QTimer(qApp);
    // Every 5 ms the top-level widgets are scanned; the modal loop opened afterwards by exec_menu
    // or montrer_modal keeps dispatching these timeouts.
    t->setInterval(5);
    // With t as context, the connection ends with the timer; nom and action are copied into the
    // lambda because piloter returns long before the first timeout.
    QObject::connect(t, &QTimer::timeout, t, [t, nom, action] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<DialogueRecherche*>(w);
            // A dialog of the same name that is loaded but hidden, left from an earlier search, is
            // skipped until it shows.
            if (!d || d->objectName() != nom || !d->isVisible()) continue;
            // Stopped before the action runs, so a nested event loop inside it, such as
            // QTRY_COMPARE or qWait, cannot fire the timer a second time.
            t->stop();
            t->deleteLater();
            action(d);
            // A failed QVERIFY returns from the action early and leaves the dialog up; rejecting
            // it here ends the modal loop, so exec_menu returns and the failure is reported.
            if (d->isVisible()) fermer(d);
            return;
        }
    });
    // Started before the caller opens the dialog; the first timeouts find nothing and the scan
    // just repeats.
    t->start();
}

// Gives null when d holds no child of that type and name.
template <typename T> T* controle(QWidget* d, const QString& nom) {
    return d->findChild<T*>(nom);
}

} // namespace

// Each slot builds its own BancFenetres, so every test starts from freshly written data and new
// windows; each _data slot feeds the rows of the slot with the same name.
class TstFTextes : public QObject {
    Q_OBJECT

  private slots:
    void disposition_data();
    void disposition();
    void fenetres_data();
    void fenetres();
    void ordre_tabulation_data();
    void ordre_tabulation();
    void entree_data();
    void entree();
    void annuler_data();
    void annuler();
    void regle_nomenclature_data();
    void regle_nomenclature();
    void vides_a_chaque_recherche();
    void centrage();
    void champs_ecrits_par_la_logique();
    void parcours_dans_le_programme();
};

void TstFTextes::disposition_data() {
    QTest::addColumn<int>("dialogue");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("legende"); // empty for a text box
    QTest::addColumn<QRect>("place");     // twips
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("couleur"); // of a label: "bleu", "noir" or "système"
    // Each row is named after the dialog and the control, as "f_phy lphy", and holds the place in
    // twips, which disposition turns into pixels through rect_twips.
    const auto ligne = [](int d, const char* nom, const char* legende, int x, int y, int l, int h,
                          bool visible, const char* couleur) {
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(nom_dialogue(d + 1), QLatin1String(nom))))
            << d << QString::fromLatin1(nom) << QString::fromUtf8(legende) << QRect(x, y, l, h) << visible
            << QString::fromUtf8(couleur);
    };
    // The Dialogue values are stored as ints because the column is int; disposition turns them
    // back with Dialogue(dialogue).
    const int n = int(Dialogue::f_nom_uti), p = int(Dialogue::f_phy), o = int(Dialogue::f_obs);
    ligne(n, "Etiquette1_0", "Famille", 420, 360, 1005, 195, true, "bleu");
    ligne(n, "Etiquette1_1", "Commence par ...", 1140, 360, 1395, 195, true, "noir");
    ligne(n, "vfam", "", 2580, 315, 3000, 330, true, "");
    ligne(n, "Etiquette1_5", "Genre", 420, 1080, 1005, 195, true, "bleu");
    ligne(n, "Etiquette1_2", "Commence par ...", 1140, 1080, 1395, 195, true, "noir");
    ligne(n, "vgen", "", 2580, 990, 3000, 330, true, "");
    ligne(n, "Etiquette1_6", "Espèce", 420, 1500, 1005, 195, true, "bleu");
    ligne(n, "Etiquette1_3", "Commence par ...", 1140, 1500, 1395, 195, true, "noir");
    ligne(n, "vesp", "", 2580, 1440, 3000, 330, true, "");
    ligne(n, "et_var_1", "Cultivar", 420, 1980, 1005, 195, true, "bleu");
    ligne(n, "et_var_2", "Commence par ...", 1140, 1980, 1395, 195, true, "noir");
    ligne(n, "vvar", "", 2580, 1890, 3000, 330, true, "");
    // The French-name row is built but hidden: its two labels and its box all carry visible false.
    ligne(n, "Etiquette1_4", "Nom Français", 420, 2580, 1155, 195, false, "bleu");
    ligne(n, "Etiquette1_9", "Contient ...", 1560, 2580, 1395, 195, false, "noir");
    ligne(n, "vnfr", "", 2580, 2565, 3000, 330, false, "");
    ligne(n, "annul", "Annule", 3540, 3105, 960, 375, true, "");
    ligne(n, "cherch", "Cherche", 4620, 3105, 960, 375, true, "");
    ligne(p, "Etiquette1_9", "Contient ...", 300, 240, 1395, 195, true, "noir");
    ligne(p, "lphy", "", 300, 495, 3165, 420, true, "");
    ligne(p, "annul", "Annule", 1395, 1215, 960, 375, true, "");
    ligne(p, "cherch", "Cherche", 2475, 1215, 960, 375, true, "");
    ligne(o, "lab_1", "Champs d'Observation N° 1", 300, 420, 2775, 195, true, "système");
    ligne(o, "Etiquette1_9", "Contient ...", 2520, 420, 1395, 195, true, "noir");
    ligne(o, "lobs_1", "", 240, 600, 4245, 420, true, "");
    ligne(o, "lab_2", "Champs d'Observation N° 2", 300, 1260, 2775, 195, true, "système");
    ligne(o, "Etiquette1_2", "Contient ...", 2580, 1260, 1395, 195, true, "noir");
    ligne(o, "lobs_2", "", 240, 1440, 4245, 420, true, "");
    ligne(o, "annul", "Annule", 2415, 2190, 960, 375, true, "");
    ligne(o, "cherch", "Cherche", 3495, 2190, 960, 375, true, "");
}

void TstFTextes::disposition() {
    QFETCH(int, dialogue);
    QFETCH(QString, nom);
    QFETCH(QString, legende);
    QFETCH(QRect, place);
    QFETCH(bool, visible);
    QFETCH(QString, couleur);
    // A fresh fixture for each row; the dialog is loaded but not shown.
    BancFenetres b;
    DialogueRecherche* d = b.fenetre(Dialogue(dialogue));
    QVERIFY(d);
    QWidget* w = controle<QWidget>(d, nom);
    QVERIFY(w);
    QCOMPARE(w->geometry(), rect_twips(place.x(), place.y(), place.width(), place.height()));
    // isHidden, not isVisible: with the dialog unshown, isVisible is false for every control,
    // while isHidden tells whether the control itself was hidden.
    QCOMPARE(!w->isHidden(), visible);
    QCOMPARE(w->font().pointSizeF(), 8.25);
    // Only the three colour words are compared; a label row with any other word would check no
    // colour.
    if (auto* l = qobject_cast<QLabel*>(w)) {
        QCOMPARE(l->text(), legende);
        QVERIFY(!l->font().bold());
        const QColor c = l->palette().color(QPalette::WindowText);
        if (couleur == QStringLiteral("bleu")) QCOMPARE(c, QColor(0, 0, 255));
        if (couleur == QStringLiteral("noir")) QCOMPARE(c, QColor(0, 0, 0));
        if (couleur == QStringLiteral("système"))
            QCOMPARE(c, QApplication::palette(d).color(QPalette::WindowText));
    } else if (auto* z = qobject_cast<QLineEdit*>(w)) {
        QVERIFY(legende.isEmpty());
        QCOMPARE(z->text(), QString());
        QVERIFY(z->font().bold());
        QCOMPARE(z->palette().color(QPalette::Base), QColor(Qt::white));
    } else {
        auto* bouton = qobject_cast<QPushButton*>(w);
        QVERIFY(bouton);
        QCOMPARE(bouton->text(), legende);
        QVERIFY(bouton->font().bold());
    }
}

void TstFTextes::fenetres_data() {
    QTest::addColumn<int>("dialogue");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QSize>("taille"); // client area, twips
    QTest::newRow("f_nom_uti") << int(Dialogue::f_nom_uti) << "Nomenclature" << QSize(6180, 3690);
    QTest::newRow("f_phy") << int(Dialogue::f_phy) << "Origine" << QSize(3795, 1845);
    QTest::newRow("f_obs") << int(Dialogue::f_obs) << "Observations" << QSize(4710, 2835);
}

void TstFTextes::fenetres() {
    QFETCH(int, dialogue);
    QFETCH(QString, titre);
    QFETCH(QSize, taille);
    BancFenetres b;
    DialogueRecherche* d = b.fenetre(Dialogue(dialogue));
    QCOMPARE(d->windowTitle(), titre);
    QCOMPARE(d->size(), QSize(px(taille.width()), px(taille.height())));
    // Equal minimum and maximum sizes keep the dialog from being resized.
    QCOMPARE(d->minimumSize(), d->maximumSize());
    QCOMPARE(d->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(d->windowFlags() & Qt::WindowCloseButtonHint);
}

void TstFTextes::ordre_tabulation_data() {
    QTest::addColumn<int>("dialogue");
    QTest::addColumn<QStringList>("ordre");
    QTest::newRow("f_nom_uti") << int(Dialogue::f_nom_uti)
                               << QStringList{"vfam", "vgen", "vesp", "vvar", "vnfr", "cherch", "annul"};
    // The orders differ per dialog: in f_phy annul comes before cherch, and in f_obs annul sits
    // between the two observation boxes.
    QTest::newRow("f_phy") << int(Dialogue::f_phy) << QStringList{"lphy", "annul", "cherch"};
    QTest::newRow("f_obs") << int(Dialogue::f_obs) << QStringList{"lobs_1", "annul", "lobs_2", "cherch"};
}

void TstFTextes::ordre_tabulation() {
    QFETCH(int, dialogue);
    QFETCH(QStringList, ordre);
    BancFenetres b;
    DialogueRecherche* d = b.fenetre(Dialogue(dialogue));
    // The focus starts in the first control; the chain visits the others in
    // order (hidden ones are passed over when tabbing).
    QCOMPARE(d->focusWidget() ? d->focusWidget()->objectName() : QString(), ordre.first());
    QStringList chaine;
    QWidget* w = controle<QWidget>(d, ordre.first());
    // The walk starts at the first control and takes at most 40 steps, skipping names outside the
    // list and repeats, so labels between them and a wrap round the chain don't count; for f_phy
    // it collects lphy, annul, cherch and stops.
    for (int k = 0; k < 40 && chaine.size() < ordre.size(); ++k, w = w->nextInFocusChain())
        if (ordre.contains(w->objectName()) && !chaine.contains(w->objectName())) chaine << w->objectName();
    QCOMPARE(chaine, ordre);
}

void TstFTextes::entree_data() {
    QTest::addColumn<int>("menu");
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QList<int>>("marques");
    // The texts mix capitals, accents and ligatures, typed key by key through taper; marques lists
    // the plant numbers the search must mark, as b.marques() returns them.
    QTest::newRow("famille") << 1 << "vfam"
                             << "ASTÉR" << QList<int>{3, 5};
    QTest::newRow("genre") << 1 << "vgen"
                           << "beg" << QList<int>{1, 2, 7};
    QTest::newRow("espèce") << 1 << "vesp"
                            << "Rex" << QList<int>{2};
    QTest::newRow("cultivar") << 1 << "vvar"
                              << "éto" << QList<int>{8};
    // The key events go straight to the hidden box, so its field can still be filled and searched
    // on.
    QTest::newRow("nom français caché") << 1 << "vnfr"
                                        << "œil" << QList<int>{5};
    QTest::newRow("origine") << 2 << "lphy"
                             << "mexique" << QList<int>{3, 6, 8};
    QTest::newRow("observation 1") << 3 << "lobs_1"
                                   << "Gelées" << QList<int>{1};
    QTest::newRow("observation 2") << 3 << "lobs_2"
                                   << "panaché" << QList<int>{2};
}

void TstFTextes::entree() {
    QFETCH(int, menu);
    QFETCH(QString, champ);
    QFETCH(QString, texte);
    QFETCH(QList<int>, marques);
    BancFenetres b;
    Etat& e = b.etat;
    bool vu = false;
    // The pilot is armed before exec_menu opens the dialog modally; its action then runs inside
    // that loop.
    piloter(QString::fromLatin1(nom_dialogue(menu)), [&](DialogueRecherche* d) {
        auto* z = controle<QLineEdit>(d, champ);
        QVERIFY(z);
        // The button drawn as the default is the one Enter runs, whatever the tab order.
        QVERIFY(controle<QPushButton>(d, "cherch")->isDefault());
        QVERIFY(!controle<QPushButton>(d, "annul")->isDefault());
        taper(z, texte);
        QTest::keyClick(z, Qt::Key_Return);
        // Enter is "Cherche": the answer, and the dialog hidden.
        QCOMPARE(e.dial_ret, qint16(-1));
        QVERIFY(!d->isVisible());
        vu = true;
    });
    // Menu 2 with entry 1, 2 or 3 opens the matching dialog; the checks after it read the search's
    // outcome.
    exec_menu(e, 2, qint16(menu));
    QVERIFY(vu);
    QCOMPARE(b.marques(), marques);
    QCOMPARE(e.nb_sel, qint16(marques.size()));
    // The count shows both in nb_sel and in the panel text aff1: for "genre", three plants and
    // "3".
    QCOMPARE(e.panneau.aff1, QString::number(marques.size()));
    // The hidden dialog keeps what was typed, for the description.
    DialogueRecherche* d = b.fenetres->existante(Dialogue(menu - 1));
    QVERIFY(d && !d->isVisible());
    QCOMPARE(controle<QLineEdit>(d, champ)->text(), texte);
    // Only the field typed into holds text, so joining the eight fields in order gives back
    // exactly the typed text; anything in another field would break the equality.
    const ChampsTexte& t = etat_rech(e).textes;
    const QStringList champs{t.vfam, t.vgen, t.vesp, t.vvar, t.vnfr, t.lphy, t.lobs[1], t.lobs[2]};
    QCOMPARE(champs.join(QString()), texte);
}

void TstFTextes::annuler_data() {
    QTest::addColumn<int>("menu");
    QTest::addColumn<int>("geste"); // 0 "Annule", 1 close box, 2 Escape
    // Nine rows, one per dialog and gesture, named like "f_phy Échap".
    for (int menu = 1; menu <= 3; ++menu)
        for (int geste = 0; geste <= 2; ++geste)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(nom_dialogue(menu)),
                                                                 geste == 0   ? QStringLiteral("Annule")
                                                                 : geste == 1 ? QStringLiteral("fermeture")
                                                                              : QStringLiteral("Échap"))))
                << menu << geste;
}

void TstFTextes::annuler() {
    QFETCH(int, menu);
    QFETCH(int, geste);
    BancFenetres b;
    Etat& e = b.etat;
    // Plants 4 and 5 are marked and sel_manu set beforehand, so the checks show a cancel leaves
    // the earlier selection and flag as they were.
    b.marquer({4, 5});
    e.sel_manu = 1;
    // A stale "Cherche" answer must not start a search.
    e.dial_ret = -1;
    bool vu = false;
    piloter(QString::fromLatin1(nom_dialogue(menu)), [&](DialogueRecherche* d) {
        // The first QLineEdit found; which box it is does not matter, only that the dialog holds
        // typed text when it is cancelled.
        auto* z = d->findChild<QLineEdit*>();
        taper(z, QStringLiteral("b"));
        if (geste == 0)
            QTest::mouseClick(controle<QPushButton>(d, QStringLiteral("annul")), Qt::LeftButton);
        else if (geste == 1)
            d->close();
        else
            QTest::keyClick(z, Qt::Key_Escape);
        QVERIFY(!d->isVisible());
        vu = true;
    });
    exec_menu(e, 2, qint16(menu));
    QVERIFY(vu);
    // Each of the three gestures leaves dial_ret at 0, replacing the -1 set above.
    QCOMPARE(e.dial_ret, qint16(0));
    QCOMPARE(b.marques(), (QList<int>{4, 5}));
    QCOMPARE(e.sel_manu, qint16(1));
    // aff1 reads "0" even though plants 4 and 5 stay marked.
    QCOMPARE(e.panneau.aff1, QStringLiteral("0"));
}

void TstFTextes::regle_nomenclature_data() {
    QTest::addColumn<int>("nomencl");
    for (int n = 1; n <= 4; ++n)
        QTest::newRow(qPrintable(QStringLiteral("nomenclature %1").arg(n))) << n;
}

void TstFTextes::regle_nomenclature() {
    QFETCH(int, nomencl);
    BancFenetres b;
    Etat& e = b.etat;
    const QStringList boites{"vgen", "vesp", "vvar"};
    const QStringList toujours{"vfam",         "Etiquette1_0", "Etiquette1_1", "Etiquette1_5", "Etiquette1_2",
                               "Etiquette1_6", "Etiquette1_3", "et_var_1",     "et_var_2"};
    // Nomenclature 4 hides the genus, species and cultivar boxes while 1 to 3 show them; the
    // family box and all the labels always show, and vnfr never does.
    const auto verifier = [&](DialogueRecherche* d, bool boites_visibles) {
        for (const QString& nom : boites)
            QCOMPARE(controle<QWidget>(d, nom)->isVisible(), boites_visibles);
        for (const QString& nom : toujours)
            QVERIFY2(controle<QWidget>(d, nom)->isVisible(), qPrintable(nom));
        QVERIFY(!controle<QWidget>(d, QStringLiteral("vnfr"))->isVisible());
    };
    e.nomencl = qint16(nomencl);
    piloter(QStringLiteral("f_nom_uti"), [&](DialogueRecherche* d) {
        verifier(d, nomencl != 4);
        fermer(d);
    });
    exec_menu(e, 2, 1);
    // The rule holds at every activation of the same window.
    e.nomencl = nomencl == 4 ? 1 : 4;
    piloter(QStringLiteral("f_nom_uti"), [&](DialogueRecherche* d) {
        verifier(d, e.nomencl != 4);
        fermer(d);
    });
    etat_rech(e).ihm->montrer_modal(e, Dialogue::f_nom_uti);
}

void TstFTextes::vides_a_chaque_recherche() {
    BancFenetres b;
    Etat& e = b.etat;
    piloter(QStringLiteral("f_nom_uti"), [&](DialogueRecherche* d) {
        auto* vgen = controle<QLineEdit>(d, QStringLiteral("vgen"));
        taper(vgen, QStringLiteral("zin"));
        // Key_Enter, the keypad key, also runs "Cherche" here, like Return in entree.
        QTest::keyClick(vgen, Qt::Key_Enter);
    });
    exec_menu(e, 2, 1);
    // "zin" in the genus box marks plants 6 and 8.
    QCOMPARE(b.marques(), (QList<int>{6, 8}));
    // A QPointer, so the first dialog's deletion shows up as null below instead of leaving a
    // dangling pointer.
    const QPointer<DialogueRecherche> premier = b.fenetres->existante(Dialogue::f_nom_uti);
    QVERIFY(premier);

    // "&Nomenclature ..." again: a new window, empty, the focus in vfam.
    bool vu = false;
    piloter(QStringLiteral("f_nom_uti"), [&](DialogueRecherche* d) {
        QVERIFY(d != premier.data());
        for (QLineEdit* z : d->findChildren<QLineEdit*>())
            QCOMPARE(z->text(), QString());
        QCOMPARE(d->focusWidget(), controle<QWidget>(d, QStringLiteral("vfam")));
        vu = true;
        QTest::mouseClick(controle<QPushButton>(d, QStringLiteral("annul")), Qt::LeftButton);
    });
    exec_menu(e, 2, 1);
    QVERIFY(vu);
    // By the end of the second search the first dialog has been deleted.
    QVERIFY(!premier);

    // An origin search, then "O&bservations ...": the origin dialog too
    // opens empty again afterwards; "&Annulation" unloads all three.
    piloter(QStringLiteral("f_phy"), [&](DialogueRecherche* d) {
        taper(controle<QLineEdit>(d, QStringLiteral("lphy")), QStringLiteral("inde"));
        QTest::mouseClick(controle<QPushButton>(d, QStringLiteral("cherch")), Qt::LeftButton);
    });
    exec_menu(e, 2, 2);
    QCOMPARE(b.marques(), QList<int>{2});
    QCOMPARE(etat_rech(e).textes.lphy, QStringLiteral("inde"));
    // Entry 9 of the same menu clears the origin field and unloads the three dialogs, as the
    // checks below require.
    exec_menu(e, 2, 9);
    QCOMPARE(etat_rech(e).textes.lphy, QString());
    for (const Dialogue d : {Dialogue::f_nom_uti, Dialogue::f_phy, Dialogue::f_obs})
        QVERIFY(!b.fenetres->existante(d));
}

void TstFTextes::centrage() {
    BancFenetres b;
    Etat& e = b.etat;
    QList<QPoint> places;
    // The expected corner centres the dialog's frame on the main window's frame, halving in
    // floating point and truncating: a frame 700 wide at left 120 and a dialog 301 wide give
    // int(120 + 350 − 150.5) = 319.
    const auto attendu = [&](DialogueRecherche* d) {
        const QRect m = b.principale.frameGeometry();
        const QRect f = d->frameGeometry();
        return QPoint(int(m.left() + m.width() / 2.0 - f.width() / 2.0),
                      int(m.top() + m.height() / 2.0 - f.height() / 2.0));
    };
    // The main window is moved between the two passes by (180, −50).
    for (const QPoint& coin : {QPoint(120, 90), QPoint(300, 40)}) {
        b.principale.move(coin);
        for (int menu = 1; menu <= 3; ++menu) {
            piloter(QString::fromLatin1(nom_dialogue(menu)), [&](DialogueRecherche* d) {
                QCOMPARE(d->frameGeometry().topLeft(), attendu(d));
                places << d->pos();
                fermer(d);
            });
            exec_menu(e, 2, qint16(menu));
        }
    }
    QCOMPARE(places.size(), 6);
    // places[3] is the name dialog at the second corner and places[0] the same dialog at the
    // first; it moves by exactly the main window's shift.
    QCOMPARE(places[3] - places[0], QPoint(180, -50));
}

void TstFTextes::champs_ecrits_par_la_logique() {
    // Opening a criteria file writes the fields while the dialogs are loaded
    // and hidden: their boxes show the new texts; a dialog loaded afterwards
    // starts from them too.
    BancFenetres b;
    DialogueRecherche* nom = b.fenetre(Dialogue::f_nom_uti);
    ChampsTexte& t = etat_rech(b.etat).textes;
    t.vgen = QStringLiteral("Ros");
    t.vnfr = QStringLiteral("rose");
    t.lobs[2] = QStringLiteral("mi-ombre");
    // rafraichir is called for all three loaded dialogs after the fields are written; the checks
    // below read their boxes afterwards.
    for (const Dialogue d : {Dialogue::f_nom_uti, Dialogue::f_phy, Dialogue::f_obs})
        etat_rech(b.etat).ihm->rafraichir(d);
    QCOMPARE(controle<QLineEdit>(nom, QStringLiteral("vgen"))->text(), QStringLiteral("Ros"));
    QCOMPARE(controle<QLineEdit>(nom, QStringLiteral("vnfr"))->text(), QStringLiteral("rose"));
    QCOMPARE(controle<QLineEdit>(b.fenetre(Dialogue::f_obs), QStringLiteral("lobs_2"))->text(),
             QStringLiteral("mi-ombre"));
    // What is typed goes back into the fields.
    auto* vesp = controle<QLineEdit>(nom, QStringLiteral("vesp"));
    // setText alone is enough: the field follows the box's text change, with no Enter and no
    // "Cherche".
    vesp->setText(QStringLiteral("canina"));
    QCOMPARE(t.vesp, QStringLiteral("canina"));
}

void TstFTextes::parcours_dans_le_programme() {
    jeu_complet::Dossier dossier;
    jeu_complet::Boites boites;
    Programme p;
    // Dossier and Boites are set up before Main starts the program; Main returns false when the
    // start fails, and everything after uses p.mdi and p.etat.
    QVERIFY(Main(p, QString()));
    Etat& e = p.etat;
    auto* aff1 = p.mdi->findChild<QLabel*>(QStringLiteral("aff1"));
    auto* genres = p.mdi->findChild<plateforme::ListeBox*>(QStringLiteral("liste_gen_1"));
    auto* especes = p.mdi->findChild<plateforme::ListeBox*>(QStringLiteral("liste_esp_1"));
    QVERIFY(aff1 && genres && especes);
    QCOMPARE(p.mdi->entree(2, 1)->text(), QStringLiteral("&Nomenclature ..."));

    // The family "Bégoniacées" typed in capitals: the two begonias.
    piloter(QStringLiteral("f_nom_uti"), [&](DialogueRecherche* d) {
        // Inside the program the dialog is a child of the MDI window, which its centring relies
        // on.
        QCOMPARE(d->parentWidget(), p.mdi.get());
        auto* vfam = controle<QLineEdit>(d, QStringLiteral("vfam"));
        // The focus arrives with the activation, which a slow build may still be waiting for.
        QTRY_COMPARE(QApplication::focusWidget(), vfam);
        // Typing goes to whatever widget has the focus, the keyboard path a user takes, hence the
        // wait for vfam just above.
        taper(QApplication::focusWidget(), QStringLiteral("BÉGONIA"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    // The menu action itself is triggered, so the whole road from the menu entry runs.
    p.mdi->entree(2, 1)->trigger();
    QCOMPARE(e.nb_sel, qint16(2));
    QCOMPARE(aff1->text(), QStringLiteral("2"));
    QVERIFY(genres->isVisible());
    QCOMPARE(genres->count(), 1);
    QCOMPARE(genres->item(0)->text(), QStringLiteral("Begonia"));
    QCOMPARE(especes->count(), 2);
    // The first species of the page, "Begonia rex" (plant 3), is current.
    QCOMPARE(especes->item(0)->text(), QStringLiteral("Begonia rex"));
    QCOMPARE(e.esp_cour, 3);

    // Observations: the first two plants hold "Première observation.".
    piloter(QStringLiteral("f_obs"), [&](DialogueRecherche* d) {
        QCOMPARE(controle<QLineEdit>(d, QStringLiteral("lobs_1"))->text(), QString());
        auto* lobs2 = controle<QLineEdit>(d, QStringLiteral("lobs_2"));
        taper(lobs2, QStringLiteral("zzz"));
        auto* lobs1 = controle<QLineEdit>(d, QStringLiteral("lobs_1"));
        taper(lobs1, QStringLiteral("PREMIÈRE OBS"));
        // Both observation boxes hold text when Enter is pressed from lobs_1: "zzz" in lobs_2 and
        // "PREMIÈRE OBS" in lobs_1.
        QTest::keyClick(lobs1, Qt::Key_Enter);
    });
    p.mdi->entree(2, 3)->trigger();
    QCOMPARE(aff1->text(), QStringLiteral("2"));
    QCOMPARE(genres->count(), 2);
    // sel[n][0] is -1 for plants 1 and 2 and 0 for plant 3, the begonia of the previous search, so
    // this search replaced that selection.
    QCOMPARE(e.sel[1][0], qint16(-1));
    QCOMPARE(e.sel[2][0], qint16(-1));
    QCOMPARE(e.sel[3][0], qint16(0));

    // The name dialog opens empty again; a search that finds nothing empties
    // the page and leaves the count at 0.
    piloter(QStringLiteral("f_nom_uti"), [&](DialogueRecherche* d) {
        auto* vfam = controle<QLineEdit>(d, QStringLiteral("vfam"));
        QCOMPARE(vfam->text(), QString());
        taper(vfam, QStringLiteral("bego"));
        QTest::keyClick(vfam, Qt::Key_Return);
    });
    p.mdi->entree(2, 1)->trigger();
    QCOMPARE(aff1->text(), QStringLiteral("0"));
    QCOMPARE(genres->count(), 0);
    // boites recorded no text during the whole run, and the program is still running.
    QVERIFY(boites.textes.isEmpty());
    QVERIFY(!p.mdi->termine());
}

// QTEST_MAIN builds the QApplication that all the widgets, the timers and the modal loops need.
QTEST_MAIN(TstFTextes)
#include "tst_f_textes.moc"
