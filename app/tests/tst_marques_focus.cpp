// The marks of the keyboard focus as the screen shows them, on an X server
// with a window manager that the test starts itself (it is skipped where
// Xvfb or openbox is missing): the credits window's page bar and the file
// list of the criteria file dialog, which the style draws the same with
// the focus and without it.
#include "../../base/tests/jeu_complet.h"
#include "../../search/tests/modal.h"
#include "demarrage.h"
#include "f_MDI.h"
#include "fenetres_recherche.h"
#include "gene.h"
#include "session_x.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <memory>

class TstMarquesFocus : public QObject {
    Q_OBJECT
  public:
    explicit TstMarquesFocus(session_x::Session& x) : x_(x) {}

  private:
    session_x::Session& x_;
    std::unique_ptr<jeu_complet::Dossier> dir_;

    static xcb_window_t id(QWidget* w) { return xcb_window_t(w->winId()); }

    // What the screen shows of w once it shows what w draws now.
    QImage dessine(QWidget* w) {
        const QImage voulu = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage vu;
        if (!QTest::qWaitFor(
                [&] {
                    return (vu = session_x::a_l_ecran(x_, w).convertToFormat(QImage::Format_RGB32)) == voulu;
                },
                session_x::DELAI_MS))
            return QImage();
        return vu;
    }
    // Where two pictures of the same size differ.
    static QRegion ecarts(const QImage& a, const QImage& b) {
        QRegion r;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) r += QRect(x, y, 1, 1);
        return r;
    }
    // The program started, its main window taken in by the window manager.
    bool demarrer(Programme& p) {
        if (!Main(p, QString())) return false;
        return QTest::qWaitFor([&] { return x_.geree(id(p.mdi.get())); }, session_x::DELAI_MS) &&
               QTest::qWaitFor(
                   [&] { return p.mdi->mapToGlobal(QPoint(0, 0)) == x_.origine(id(p.mdi.get())); },
                   session_x::DELAI_MS);
    }

  private slots:
    void init() { dir_ = std::make_unique<jeu_complet::Dossier>(); }
    void cleanup() { dir_.reset(); }

    // Tab to the credits' page bar: a mark shows inside its thumb, and goes
    // with the focus to "Ok".
    void barre_des_credits() {
        Programme p;
        QVERIFY(demarrer(p));
        p.mdi->entree(5, 2)->trigger();
        gene* g = p.mdi->credits();
        QVERIFY(g);
        QTRY_VERIFY_WITH_TIMEOUT(g->isVisible(), session_x::DELAI_MS);
        g->terminer_frappe();
        auto* barre = g->findChild<QScrollBar*>(QStringLiteral("VScroll1"));
        QVERIFY(barre);
        QVERIFY(!barre->hasFocus());
        const QImage sans = dessine(barre);
        QVERIFY(!sans.isNull());

        QTest::keyClick(p.mdi->windowHandle(), Qt::Key_Tab);
        QTRY_VERIFY_WITH_TIMEOUT(barre->hasFocus(), session_x::DELAI_MS);
        const QImage avec = dessine(barre);
        QVERIFY(!avec.isNull());
        const QRegion marque = ecarts(sans, avec);
        QVERIFY2(marque.rectCount() > 0, "the bar looks the same with the focus");
        QStyleOptionSlider o;
        o.initFrom(barre);
        o.orientation = barre->orientation();
        o.minimum = barre->minimum();
        o.maximum = barre->maximum();
        o.sliderPosition = o.sliderValue = barre->value();
        o.pageStep = barre->pageStep();
        o.singleStep = barre->singleStep();
        o.subControls = QStyle::SC_All;
        const QRect pouce =
            barre->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, barre);
        QVERIFY2(pouce.contains(marque.boundingRect()), "the mark lies outside the thumb");

        QTest::keyClick(p.mdi->windowHandle(), Qt::Key_Tab);
        auto* ok = g->findChild<QPushButton*>(QStringLiteral("Command1"));
        QTRY_VERIFY_WITH_TIMEOUT(ok->hasFocus(), session_x::DELAI_MS);
        QCOMPARE(dessine(barre), sans);
        ok->click();
    }

    // Tab from a typed name into the file list of "Ouvrir": the list shows
    // a dotted frame along its four sides, though no file is current and
    // the name stays as typed; Shift+Tab back to the name takes it away.
    void liste_des_fichiers() {
        Programme p;
        QVERIFY(demarrer(p));
        for (const char* nom : {"balcon", "massif", "ombre"})
            jeu_complet::ecrire(dir_->chemin(QStringLiteral("uti/%1.crt").arg(QLatin1String(nom))),
                                " 1 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n");
        bool fini = false;
        modal::Quand q(*p.fenetres, Dialogue::f_ope_sav, [&](QDialog* d) {
            QVERIFY(QTest::qWaitForWindowActive(d, session_x::DELAI_MS));
            auto* liste = d->findChild<QListWidget*>(QStringLiteral("Fichier1"));
            auto* nom = d->findChild<QLineEdit*>(QStringLiteral("fichname"));
            QVERIFY(liste && nom);
            QCOMPARE(liste->count(), 3);
            QTest::keyClicks(nom, "ombre");
            const QImage sans = dessine(liste);
            QVERIFY(!sans.isNull());

            QTest::keyClick(nom, Qt::Key_Tab);
            QTRY_VERIFY_WITH_TIMEOUT(liste->hasFocus(), session_x::DELAI_MS);
            QCOMPARE(nom->text(), QStringLiteral("ombre"));
            QVERIFY(!liste->currentIndex().isValid());
            const QImage avec = dessine(liste);
            QVERIFY(!avec.isNull());
            const QRegion marque = ecarts(sans, avec);
            QVERIFY2(marque.rectCount() > 0, "the list looks the same with the focus");
            // Along each of the four sides of the list's inside.
            const QRect dedans(liste->viewport()->mapTo(liste, QPoint(0, 0)), liste->viewport()->size());
            const QRect cotes[] = {{dedans.left(), dedans.top(), dedans.width(), 2},
                                   {dedans.left(), dedans.bottom() - 1, dedans.width(), 2},
                                   {dedans.left(), dedans.top(), 2, dedans.height()},
                                   {dedans.right() - 1, dedans.top(), 2, dedans.height()}};
            for (const QRect& c : cotes)
                QVERIFY2(marque.intersects(c), "a side of the list without the mark");

            QTest::keyClick(liste, Qt::Key_Backtab, Qt::ShiftModifier);
            QTRY_VERIFY_WITH_TIMEOUT(nom->hasFocus(), session_x::DELAI_MS);
            QCOMPARE(dessine(liste), sans);
            QTest::keyClick(d, Qt::Key_Escape);
            fini = true;
        });
        p.mdi->entree(11, 5)->trigger();
        QVERIFY(q.fait());
        QVERIFY(fini);
    }
};

int main(int argc, char** argv) {
    return session_x::executer_sur_x<TstMarquesFocus>(argc, argv);
}

#include "tst_marques_focus.moc"
