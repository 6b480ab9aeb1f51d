// The multicriteria window driven as a user does: its controls at their
// places, clicks on boxes and tabs, the hover line, and the buttons pressed
// with either mouse button, with and without Shift, while it is shown
// modally; the keyboard does not press them, the close box cancels.
#include "../../platform/tests/texte_vu.h"
#include "disques.h"
#include "donnees.h"
#include "etat.h"
#include "etat_recherche.h"
#include "f_rech.h"
#include "fenetres_recherche.h"
#include "multicritere.h"
#include "twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using plateforme::px;

class TstFRech : public QObject {
    Q_OBJECT
    std::unique_ptr<Etat> etat_;
    std::unique_ptr<QWidget> principale_;
    std::unique_ptr<FenetresRecherche> fenetres_;

    f_rech* fenetre() { return static_cast<f_rech*>(fenetres_->fenetre(Dialogue::f_rech)); }
    template <typename T> T* controle(const QString& nom) {
        T* c = fenetre()->findChild<T*>(nom);
        if (!c) qWarning() << "no control" << nom;
        return c;
    }
    QCheckBox* coche(int k, int j) { return controle<QCheckBox>(QStringLiteral("Coche%1_%2").arg(k).arg(j)); }
    // A click on the box itself, at the left of its caption.
    void cliquer(QCheckBox* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
    // The pointer moving over a control, no button down.
    void survoler(QWidget* w, QPoint p) {
        QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    QList<int> cochees(int k) {
        QList<int> r;
        for (int j = 1; j <= nb_coches(k); ++j)
            if (coche(k, j)->isChecked()) r << j;
        return r;
    }
    // Shows the window modally; pendant runs once it is up. False when it
    // had to be closed by force.
    bool modal(const std::function<void()>& pendant) {
        bool force = false;
        QTimer::singleShot(0, fenetre(), pendant);
        QTimer garde;
        garde.setSingleShot(true);
        connect(&garde, &QTimer::timeout, fenetre(), [&] {
            force = true;
            fenetre()->hide();
        });
        // Only a test that went wrong meets it, however slow the machine.
        garde.start(60000);
        fenetres_->montrer_modal(*etat_, Dialogue::f_rech);
        return !force;
    }

  private slots:
    void init() {
        etat_ = std::make_unique<Etat>();
        Etat& e = *etat_;
        e.coul_crit_simple = 0x6CFF;
        e.coul_crit_multi = 0x6CFF;
        e.coul_ongl = 0xFFE7E7;
        e.coul_ongl_act = 0xFFFFFF;
        e.coul_ongl_sel = double(0xE7B58C);
        for (int c = 1; c <= 30; ++c) {
            e.lib_crit[size_t(c)][0] = QStringLiteral("Titre %1").arg(c);
            for (int v = 1; v <= 6; ++v)
                e.lib_crit[size_t(c)][size_t(v)] = QStringLiteral("%1.%2").arg(c).arg(v);
        }
        // Tab 1: criterion 2 (single choice) in frame 4, criterion 30 in
        // frame 1; tab 2: criterion 7 in frame 2; tab 7 (second row): 8.
        const QList<QList<int>> onglets{{30, 0, 0, 2}, {0, 7}, {}, {}, {}, {}, {8}};
        for (int t = 1; t <= 10; ++t) {
            e.lab_ongl[size_t(t)] =
                t <= onglets.size() && t != 3 ? QStringLiteral("Onglet %1").arg(t) : QString();
            etat_rech(e).f_rech.ongl_visible[size_t(t)] = !e.lab_ongl[size_t(t)].isEmpty();
            for (int k = 1; k <= 9; ++k)
                e.ongl_crit[size_t(t)][size_t(k)] =
                    qint16(t <= onglets.size() ? onglets[t - 1].value(k - 1) : 0);
        }
        for (int t = 6; t <= 10; ++t)
            etat_rech(e).f_rech.lab_masq[size_t(t)] = e.lab_ongl[size_t(t)];
        principale_ = std::make_unique<QWidget>();
        principale_->setGeometry(40, 30, 700, 520);
        principale_->show();
        fenetres_ = std::make_unique<FenetresRecherche>(e, principale_.get());
        lab_ongl_Click(e, 1);
    }
    void cleanup() {
        fenetres_.reset();
        principale_.reset();
        etat_.reset();
    }

    void places_et_couleurs() {
        f_rech* f = fenetre();
        QCOMPARE(f->windowTitle(), QString("Recherche Multicritère"));
        QCOMPARE(f->size(), QSize(px(f_rech::LARGEUR), px(f_rech::HAUTEUR)));
        QCOMPARE(controle<QLabel>("lab_ongl_3")->geometry().topLeft(), QPoint(px(765 + 3060 + 45), px(390)));
        QCOMPARE(controle<QLabel>("lab_ongl_1")->height(), px(400));
        QCOMPARE(controle<QLabel>("lab_ongl_2")->height(), px(200));
        QCOMPARE(controle<QLabel>("lab_ongl_8")->geometry(),
                 plateforme::rect_twips(1170 + 3060, 195, 1410, 735));
        QCOMPARE(controle<QGroupBox>("Cadre4")->geometry(), plateforme::rect_twips(960, 930, 2370, 2445));
        QCOMPARE(coche(4, 2)->geometry(), plateforme::rect_twips(60, 600, 2280, 240));
        QCOMPARE(controle<QPushButton>("bout_4")->geometry(), plateforme::rect_twips(7800, 6270, 1455, 375));
        QCOMPARE(controle<QPushButton>("bout_4")->text(), QString("Question ..."));
        QCOMPARE(controle<QPushButton>("bout_3")->text(), QString("Ecran"));
        QVERIFY(controle<QPushButton>("bout_0")->isHidden());
        // The hidden option boxes lie below the visible area.
        QVERIFY(controle<QCheckBox>("op2")->geometry().top() >= f->height());
        // An empty caption hides the tab.
        QVERIFY(controle<QLabel>("lab_ongl_3")->isHidden());
        QVERIFY(controle<QLabel>("lab_ongl_2")->isVisibleTo(f));
        // Frames: the criteria of tab 1, captions in the criterion colour.
        QVERIFY(controle<QGroupBox>("Cadre4")->isVisibleTo(f));
        QVERIFY(controle<QGroupBox>("Cadre2")->isHidden());
        QCOMPARE(controle<QGroupBox>("Cadre4")->title(), QString("Titre 2"));
        QCOMPARE(controle<QGroupBox>("Cadre4")->palette().color(QPalette::WindowText), QColor(255, 108, 0));
        QCOMPARE(coche(4, 6)->text(), QString("2.6"));
        QVERIFY(coche(4, 7)->isHidden());
        // The current tab is white; a tab with a choice bold and blue.
        etat_->crit_val[7] = 1;
        lab_ongl_Click(*etat_, 1);
        auto* l2 = controle<QLabel>("lab_ongl_2");
        QCOMPARE(l2->palette().color(QPalette::Window), QColor(140, 181, 231));
        QVERIFY(l2->font().bold());
        QCOMPARE(controle<QLabel>("lab_ongl_1")->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(!controle<QLabel>("lab_ongl_1")->font().bold());
    }

    void clics_sur_les_cases() {
        f_rech* f = fenetre();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        Etat& e = *etat_;
        cliquer(coche(4, 3));
        QCOMPARE(cochees(4), QList<int>{3});
        QCOMPARE(int(e.crit_val[2]), 3);
        // Single choice: the new box replaces the old one.
        cliquer(coche(4, 5));
        QCOMPARE(cochees(4), QList<int>{5});
        QCOMPARE(int(e.crit_val[2]), 5);
        cliquer(coche(4, 5));
        QCOMPARE(cochees(4), QList<int>{});
        QCOMPARE(int(e.crit_val[2]), 0);
        // Multi-choice: every box on its own.
        cliquer(coche(1, 2));
        cliquer(coche(1, 4));
        QCOMPARE(cochees(1), (QList<int>{2, 4}));
        QCOMPARE(int(e.crit_multi[30][2]), 1);
        QCOMPARE(int(e.crit_multi[30][4]), 1);
        // Another tab, and back: the choices stay on the boxes.
        auto* l7 = controle<QLabel>("lab_ongl_7");
        QTest::mouseClick(l7, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(int(e.ongl_cour), 7);
        QVERIFY(controle<QLabel>("lab_masq_7")->isVisible());
        QCOMPARE(controle<QGroupBox>("Cadre1")->title(), QString("Titre 8"));
        QCOMPARE(cochees(1), QList<int>{});
        // The mask label stands over tab 7 now: a click on it keeps tab 7.
        QTest::mouseClick(controle<QLabel>("lab_masq_7"), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(int(e.ongl_cour), 7);
        QTest::mouseClick(controle<QLabel>("lab_ongl_1"), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(cochees(1), (QList<int>{2, 4}));
        // Tab 1 holds choices: bold, though white while current.
        QVERIFY(controle<QLabel>("lab_ongl_1")->font().bold());
        QCOMPARE(controle<QLabel>("lab_ongl_1")->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(controle<QLabel>("lab_ongl_7")->isVisible());
        f->hide();
    }

    void survol() {
        f_rech* f = fenetre();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        auto* mess = controle<QLabel>("mess");
        // Over the top of a tab: the titles of its criteria.
        survoler(controle<QLabel>("lab_ongl_1"), QPoint(10, px(180)));
        QCOMPARE(mess->text(), QString("  Titre 30, Titre 2"));
        // Lower in the label, and over a box: nothing changes.
        survoler(controle<QLabel>("lab_ongl_2"), QPoint(10, px(180) + 2));
        survoler(coche(4, 1), QPoint(5, 5));
        QCOMPARE(mess->text(), QString("  Titre 30, Titre 2"));
        // Over the window's background: the line empties.
        survoler(f, QPoint(f->width() / 2, px(6000)));
        QCOMPARE(mess->text(), QString());
        f->hide();
    }

    void boutons_data() {
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<int>("souris");
        QTest::addColumn<int>("touches");
        QTest::addColumn<int>("reponse");
        QTest::newRow("Annule") << "bout_1" << int(Qt::LeftButton) << int(Qt::NoModifier) << 1;
        QTest::newRow("Question ...") << "bout_4" << int(Qt::LeftButton) << int(Qt::NoModifier) << 4;
        QTest::newRow("Question ..., bouton droit")
            << "bout_4" << int(Qt::RightButton) << int(Qt::NoModifier) << 4;
        QTest::newRow("Annule avec Maj") << "bout_1" << int(Qt::LeftButton) << int(Qt::ShiftModifier) << 0;
        QTest::newRow("Question ... avec Maj")
            << "bout_4" << int(Qt::LeftButton) << int(Qt::ShiftModifier) << 0;
        QTest::newRow("Question ... avec Maj et Ctrl")
            << "bout_4" << int(Qt::LeftButton) << int(Qt::ShiftModifier | Qt::ControlModifier) << 4;
    }
    void boutons() {
        QFETCH(QString, bouton);
        QFETCH(int, souris);
        QFETCH(int, touches);
        QFETCH(int, reponse);
        Etat& e = *etat_;
        e.dial_ret = 9;
        bool vu = false;
        QVERIFY(modal([&] {
            vu = fenetre()->isVisible();
            // Centred on the main window.

            const QPoint m = principale_->frameGeometry().center(), c = fenetre()->frameGeometry().center();
            QVERIFY(qAbs(m.x() - c.x()) <= 2 && qAbs(m.y() - c.y()) <= 2);
            // The press alone acts, without a release.
            QTest::mousePress(controle<QPushButton>(bouton), Qt::MouseButton(souris),
                              Qt::KeyboardModifiers(touches));
        }));
        QVERIFY(vu);
        QVERIFY(!fenetre()->isVisible());
        QCOMPARE(int(e.dial_ret), reponse);
    }

    // Titles and captions from the criteria file show as written: an "&"
    // is a letter, not a shortcut, and Alt with the letter after it does
    // not tick the box. A caption is measured as it shows, so one that fits
    // keeps its font.
    void esperluettes() {
        Etat& e = *etat_;
        const QFont police = plateforme::police(QStringLiteral("MS Sans Serif"), 8.25);
        // "Q&R" and thin letters, as wide as a box's caption can be: one
        // "&" more would not fit.
        QCheckBox essai;
        essai.setFont(police);
        essai.setGeometry(plateforme::rect_twips(60, 315, 2280, 240));
        QStyleOptionButton o;
        o.initFrom(&essai);
        const int place = essai.style()->subElementRect(QStyle::SE_CheckBoxContents, &o, &essai).width();
        const QFontMetrics m(police);
        QString juste = QStringLiteral("Q&R ");
        while (m.horizontalAdvance(juste + QLatin1Char('i')) <= place)
            juste += QLatin1Char('i');
        QVERIFY(m.horizontalAdvance(juste + QLatin1Char('&')) > place);

        QTemporaryDir dir;
        QByteArray lco;
        for (int c = 1; c <= 30; ++c) {
            QStringList items{QStringLiteral("Titre %1").arg(c)};
            for (int v = 1; v <= 6; ++v)
                items << QStringLiteral("%1.%2").arg(c).arg(v);
            if (c == 2) items = QStringList{"Port & allure", "R&D", juste, "Semis && bouturage"};
            if (c == 30) items = QStringList{"Fleurs & fruits", "Rose & blanc"};
            while (items.size() < 21)
                items << QString();
            for (const QString& t : items)
                lco += '"' + t.toLatin1() + "\"\r\n";
        }
        QFile f(dir.filePath("jeu.lco"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(lco);
        f.close();
        e.rep_data = plateforme::Disques::courant().windows(dir.path()) + QLatin1Char('\\');
        e.nom_base = QStringLiteral("jeu");
        lit_lib_crit(e);
        QCOMPARE(e.lib_crit[2][1], QString("R&D"));
        e.lab_ongl[1] = QStringLiteral("R&D");

        QVERIFY(modal([&] {
            QVERIFY(QTest::qWaitForWindowActive(fenetre()));
            const struct {
                QString montre, legende;
                QWidget* w;
            } vus[] = {
                {"Port & allure", controle<QGroupBox>("Cadre4")->title(), controle<QGroupBox>("Cadre4")},
                {"Fleurs & fruits", controle<QGroupBox>("Cadre1")->title(), controle<QGroupBox>("Cadre1")},
                {"R&D", coche(4, 1)->text(), coche(4, 1)},
                {juste, coche(4, 2)->text(), coche(4, 2)},
                {"Semis && bouturage", coche(4, 3)->text(), coche(4, 3)},
                {"Rose & blanc", coche(1, 1)->text(), coche(1, 1)},
            };
            for (const auto& v : vus) {
                QVERIFY2(v.w->isVisible(), qPrintable(v.montre));
                QCOMPARE(vu::sans_raccourci(v.legende), v.montre);
            }
            QCOMPARE(coche(4, 1)->text(), QString("R&&D"));
            QCOMPARE(coche(4, 2)->font().stretch(), police.stretch());
            // The tab's caption, a label, shows it as it is too.
            QCOMPARE(vu::texte(controle<QLabel>("lab_ongl_1")), QString("R&D"));
            // Alt+D, Alt+R, and Alt+Space for the "& " of the others: no
            // box ticked, no choice made.
            for (const Qt::Key k : {Qt::Key_D, Qt::Key_R, Qt::Key_Space})
                QTest::keyClick(fenetre(), k, Qt::AltModifier);
            QTest::qWait(300);
            QCOMPARE(cochees(4), QList<int>());
            QCOMPARE(cochees(1), QList<int>());
            QCOMPARE(int(e.crit_val[2]), 0);
            QCOMPARE(int(e.crit_multi[30][1]), 0);
            fenetre()->close();
        }));
    }

    void tout_ecran_clavier_et_fermeture() {
        Etat& e = *etat_;
        e.crit_val[2] = 4;
        e.crit_val[7] = 2;
        e.crit_multi[30][1] = 1;
        e.dial_ret = 9;
        QStringList etapes;
        QVERIFY(modal([&] {
            QCOMPARE(cochees(4), QList<int>{4});
            // "Ecran" clears tab 1's criteria; the window stays.
            QTest::mousePress(controle<QPushButton>("bout_3"), Qt::LeftButton);
            etapes << QStringLiteral("ecran %1 %2 %3")
                          .arg(e.crit_val[2])
                          .arg(e.crit_multi[30][1])
                          .arg(e.crit_val[7]);
            QVERIFY(cochees(4).isEmpty());
            QVERIFY(fenetre()->isVisible());
            // "Tout" clears the rest.
            QTest::mousePress(controle<QPushButton>("bout_2"), Qt::RightButton);
            etapes << QStringLiteral("tout %1").arg(e.crit_val[7]);
            // The keyboard does not press a button.
            auto* annule = controle<QPushButton>("bout_1");
            annule->setFocus();
            QTest::keyClick(annule, Qt::Key_Space);
            QTest::keyClick(annule, Qt::Key_Return);
            etapes << QStringLiteral("clavier %1 %2").arg(fenetre()->isVisible()).arg(e.dial_ret);
            // The close box: a cancel.
            fenetre()->close();
        }));
        QCOMPARE(etapes, (QStringList{"ecran 0 0 2", "tout 0", "clavier 1 9"}));
        QVERIFY(!fenetre()->isVisible());
        QCOMPARE(int(e.dial_ret), 1);
        QCOMPARE(int(e.ongl_crit[2][0]), 0);
    }
};

QTEST_MAIN(TstFRech)
#include "tst_f_rech.moc"
