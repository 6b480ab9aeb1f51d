// The "Question ..." dialog, the message window and the progress window
// driven as a user does.
#include "../../base/tests/jeu_listes.h"
#include "description.h"
#include "etat_recherche.h"
#include "f_mess.h"
#include "fenetres_recherche.h"
#include "twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Each slot runs between init and cleanup, so every test starts from a freshly started bench,
// criterion labels 1 to 30 and a newly built set of search windows whose parent is a shown main
// widget.
class TstFCrit : public QObject {
    Q_OBJECT
    std::unique_ptr<jeu::Banc> banc_;
    std::unique_ptr<QWidget> principale_;
    std::unique_ptr<FenetresRecherche> fenetres_;

    Etat& etat() { return banc_->etat; }
    QWidget* fenetre(Dialogue d) { return fenetres_->fenetre(d); }
    // findChild searches the window of dialog d by object name and returns null when no child has
    // that name; the tests use the result directly.
    template <typename T> T* controle(Dialogue d, const QString& nom) {
        return fenetre(d)->findChild<T*>(nom);
    }
    // Reads the items of "Liste1" in their order, which is the description the dialog shows; an
    // empty list adds nothing to the caller's QStringList.
    QStringList lignes() {
        QStringList r;
        auto* l = controle<QListWidget>(Dialogue::f_crit, "Liste1");
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
    // Shows dialog d modally; pendant runs once it is up. False when it had
    // to be closed by force.
    bool modal(Dialogue d, const std::function<void()>& pendant) {
        bool force = false;
        // With the window as its context, the zero-delay call runs once the event loop inside
        // montrer_modal turns, so pendant acts on a shown dialog; it is dropped if the window is
        // destroyed first.
        QTimer::singleShot(0, fenetre(d), pendant);
        QTimer garde;
        garde.setSingleShot(true);
        // force is captured by reference, and garde lives until the return, so the flag is read
        // after the modal showing ends; hiding the window is how a stuck test gets out of it.
        connect(&garde, &QTimer::timeout, fenetre(d), [&, d] {
            force = true;
            fenetre(d)->hide();
        });
        // Only a test that went wrong meets it, however slow the machine.
        garde.start(60000);
        fenetres_->montrer_modal(etat(), d);
        return !force;
    }

  private slots:
    // Criterion c gets the title "Titre c" and the value label "c.1", so criterion 4 with value 1
    // reads "Titre 4 = 4.1" in the description.
    void init() {
        banc_ = std::make_unique<jeu::Banc>();
        banc_->demarrer();
        Etat& e = etat();
        for (int c = 1; c <= 30; ++c) {
            e.lib_crit[size_t(c)][0] = QStringLiteral("Titre %1").arg(c);
            e.lib_crit[size_t(c)][1] = QStringLiteral("%1.1").arg(c);
        }
        principale_ = std::make_unique<QWidget>();
        // The progress test checks the centring against this frame.
        principale_->setGeometry(40, 30, 700, 520);
        principale_->show();
        fenetres_ = std::make_unique<FenetresRecherche>(e, principale_.get());
    }
    // The windows go before the widget that parents them, and both before the bench whose state
    // they use.
    void cleanup() {
        fenetres_.reset();
        principale_.reset();
        banc_.reset();
    }

    void question() {
        Etat& e = etat();
        // Value 1 of criterion 4 gives the line "Titre 4 = 4.1"; op1[1] ticks "Multicritère";
        // dial_ret 9 is a value no button gives, so the later checks show that a button wrote it.
        e.crit_val[4] = 1;
        e.op1[1] = 1;
        e.dial_ret = 9;
        QStringList vues;
        QWidget* f = fenetre(Dialogue::f_crit);
        QCOMPARE(f->windowTitle(), QString("Question ..."));
        // The design's size is in twips and converted to pixels.
        QCOMPARE(f->size(), QSize(plateforme::px(5640), plateforme::px(4005)));
        QVERIFY(modal(Dialogue::f_crit, [&] {
            // The description at activation; "Base entière" hidden.
            vues << lignes();
            QVERIFY(controle<QCheckBox>(Dialogue::f_crit, "op1_1")->isChecked());
            QVERIFY(controle<QCheckBox>(Dialogue::f_crit, "op1_2")->isHidden());
            // Unticking "Multicritère" empties it; ticking it again fills it.
            auto* multi = controle<QCheckBox>(Dialogue::f_crit, "op1_1");
            QTest::mouseClick(multi, Qt::LeftButton, {}, QPoint(6, multi->height() / 2));
            // Once unticked, op1[1] is "0" and the empty list adds nothing, so vues ends up with
            // three entries: the description, "0", and the description again.
            vues << QString::number(e.op1[1]) << lignes();
            QTest::mouseClick(multi, Qt::LeftButton, {}, QPoint(6, multi->height() / 2));
            vues << lignes();
            QTest::mouseClick(controle<QPushButton>(Dialogue::f_crit, "bout_2"), Qt::LeftButton);
        }));
        QCOMPARE(vues, (QStringList{"Titre 4 = 4.1", "0", "Titre 4 = 4.1"}));
        QCOMPARE(int(e.dial_ret), 2);
        QVERIFY(!f->isVisible());
        // The keyboard presses its buttons; the close box cancels.
        QVERIFY(modal(Dialogue::f_crit, [&] {
            auto* cherche = controle<QPushButton>(Dialogue::f_crit, "bout_0");
            cherche->setFocus();
            // Space on the focused "bout_0" presses it, and the answer is 0.
            QTest::keyClick(cherche, Qt::Key_Space);
        }));
        QCOMPARE(int(e.dial_ret), 0);
        QVERIFY(modal(Dialogue::f_crit, [&] { fenetre(Dialogue::f_crit)->close(); }));
        QCOMPARE(int(e.dial_ret), 1);
    }

    // The four option boxes are painted white, hidden "Base entière"
    // included once shown, ticked or not.
    void options_blanches() {
        Etat& e = etat();
        // Showing "Base entière" and ticking op1_3 puts both a visible hidden-by-default box and a
        // ticked box among the four checked.
        e.base_entiere_visible = true;
        e.op1[3] = 1;
        QWidget* f = fenetre(Dialogue::f_crit);
        // The controls take the state before a plain, non-modal show.
        fenetres_->rafraichir(Dialogue::f_crit);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        const QImage image = f->grab().toImage();
        for (int i = 0; i <= 3; ++i) {
            auto* b = controle<QCheckBox>(Dialogue::f_crit, QStringLiteral("op1_%1").arg(i));
            QVERIFY(b->isVisible());
            // The right end of each box holds neither the mark nor the caption.
            const QRect r = b->geometry();
            // One pixel in from the right edge, at the top, the middle and the bottom of each box.
            for (const QPoint p : {QPoint(r.right() - 1, r.top() + 1), QPoint(r.right() - 1, r.center().y()),
                                   QPoint(r.right() - 1, r.bottom() - 1)})
                QCOMPARE(image.pixelColor(p), QColor(Qt::white));
        }
        f->hide();
    }

    void base_entiere() {
        Etat& e = etat();
        e.base_entiere_visible = true;
        e.dial_ret = 9;
        QVERIFY(modal(Dialogue::f_crit, [&] {
            auto* b = controle<QCheckBox>(Dialogue::f_crit, "op1_2");
            QVERIFY(b->isVisible());
            // Ticking sets op1[2] to 1 while the dialog is up.
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
            QCOMPARE(int(e.op1[2]), 1);
            QTest::mouseClick(controle<QPushButton>(Dialogue::f_crit, "bout_1"), Qt::LeftButton);
        }));
        // After "bout_1", op1[2] is 0 again and the box unticked, so the choice is not kept for
        // the next showing; all eight entries of the bench are marked and the panel shows 8.
        QCOMPARE(int(e.op1[2]), 0);
        QVERIFY(!controle<QCheckBox>(Dialogue::f_crit, "op1_2")->isChecked());
        QCOMPARE(banc_->marques(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        QCOMPARE(e.panneau.aff1, QString("8"));
        QCOMPARE(int(e.dial_ret), int(REP_CRIT_BASE_ENTIERE));
    }

    void message() {
        Etat& e = etat();
        // 9 is a sentinel: no way of closing this window writes dial_ret.
        e.dial_ret = 9;
        QWidget* f = fenetre(Dialogue::f_messag);
        QCOMPARE(f->windowTitle(), QString());
        QCOMPARE(controle<QLabel>(Dialogue::f_messag, "Label1")->text(),
                 QString("Aucune sélection  en cours ..."));
        // Message windows show their text as it is, never as markup.
        QCOMPARE(controle<QLabel>(Dialogue::f_messag, "Label1")->textFormat(), Qt::PlainText);
        QVERIFY(modal(Dialogue::f_messag, [&] {
            QTest::mouseClick(controle<QPushButton>(Dialogue::f_messag, "Command1"), Qt::LeftButton);
        }));
        // A click on the text closes the window as well; modal returns true only if nothing had to
        // force it.
        QVERIFY(modal(Dialogue::f_messag, [&] {
            QTest::mouseClick(controle<QLabel>(Dialogue::f_messag, "Label1"), Qt::LeftButton, {},
                              QPoint(20, 10));
        }));
        QVERIFY(modal(Dialogue::f_messag, [&] { fenetre(Dialogue::f_messag)->close(); }));
        QVERIFY(!f->isVisible());
        // It answers nothing.
        QCOMPARE(int(e.dial_ret), 9);
    }

    // The progress window is drawn as soon as it is shown, before any
    // event is handled, centred on the main window.
    void progression() {
        // No event is processed between the show and the check, so a paint count of at least one
        // shows the window drew itself at once.
        fenetres_->f_mess(true);
        f_mess* m = fenetres_->fenetre_mess();
        QVERIFY(m);
        QVERIFY(m->isVisible());
        const int dessins = m->dessins();
        QVERIFY(dessins >= 1);
        QCOMPARE(m->findChild<QLabel*>("Etiquette1")->text(), QString("Recherche en cours ..."));
        QCOMPARE(m->findChild<QLabel*>("Etiquette1")->textFormat(), Qt::PlainText);
        QCOMPARE(m->size(), QSize(plateforme::px(7755), plateforme::px(4440)));
        const QPoint c = m->frameGeometry().center(), p = principale_->frameGeometry().center();
        // Two pixels of tolerance allow for rounding when the centre is computed.
        QVERIFY(qAbs(c.x() - p.x()) <= 2 && qAbs(c.y() - p.y()) <= 2);
        fenetres_->f_mess(false);
        QVERIFY(!m->isVisible());
        // A second showing draws again, so the count grows past the first value.
        fenetres_->f_mess(true);
        QVERIFY(m->dessins() > dessins);
        fenetres_->f_mess(false);
    }
};

// Q_OBJECT is declared in this source, so its moc output is included here.
QTEST_MAIN(TstFCrit)
#include "tst_f_crit.moc"
