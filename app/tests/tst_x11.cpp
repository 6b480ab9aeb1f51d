// What only a real window system shows, on an X server with a window
// manager that the test starts itself (it is skipped where Xvfb or openbox
// is missing): where the main window's frame lands at each start, the
// progress window drawn before the search that follows it, the title bars
// of the windows without a caption, the credits inside the main window,
// the photo box and its button as a message about a photograph shows, and
// the new plant's sheet behind a message about its photograph.
#include "../../base/tests/jeu_complet.h"
#include "demarrage.h"
#include "f_MDI.h"
#include "f_com_fich.h"
#include "f_mess.h"
#include "f_spe_fich.h"
#include "fenetres_recherche.h"
#include "gene.h"
#include "session_x.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

namespace {
// _MOTIF_WM_HINTS: its flags say the functions are given, and the close function.
constexpr quint32 MWM_HINTS_FUNCTIONS = 1u << 0;
constexpr quint32 MWM_FUNC_CLOSE = 1u << 5;

// Runs a function as the first message box is about to show, before the
// window system maps it.
class AvantLaBoite : public QObject {
  public:
    explicit AvantLaBoite(std::function<void()> f) : f_(std::move(f)) { qApp->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && qobject_cast<QMessageBox*>(o) && f_) std::exchange(f_, nullptr)();
        return false;
    }

  private:
    std::function<void()> f_;
};
// While it watches, runs action once on the first message box that shows
// modally, then closes it whatever it shows: left open, the box would hold
// the test in its modal loop.
class GuetBoite {
  public:
    explicit GuetBoite(std::function<void(QMessageBox*)> action) : action_(std::move(action)) {
        t_.setInterval(10);
        QObject::connect(&t_, &QTimer::timeout, [this] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!boite || !boite->isVisible() || vu_) return;
            vu_ = true;
            action_(boite);
            boite->accept();
        });
        t_.start();
    }
    void arreter() { t_.stop(); }
    bool vu() const { return vu_; }

  private:
    std::function<void(QMessageBox*)> action_;
    QTimer t_;
    bool vu_ = false;
};

} // namespace

class TstX11 : public QObject {
    Q_OBJECT
  public:
    explicit TstX11(session_x::Session& x) : x_(x) {}

  private:
    session_x::Session& x_;
    std::unique_ptr<jeu_complet::Dossier> dir_;

    static xcb_window_t id(QWidget* w) { return xcb_window_t(w->winId()); }
    // Whether the screen, read back from the X server, shows what the widget
    // w draws now, but where the window dessus lies over it.
    bool dessine(QWidget* w, QWidget* dessus = nullptr) {
        const QImage voulu = w->grab().toImage();
        const QImage ecran = session_x::a_l_ecran(x_, w).convertToFormat(voulu.format());
        if (!dessus) return ecran == voulu;
        if (ecran.size() != voulu.size()) return false;
        const QRect cache = x_.geometrie(x_.cadre(id(dessus))).translated(-session_x::origine(x_, w));
        for (int y = 0; y < voulu.height(); ++y)
            for (int x = 0; x < voulu.width(); ++x)
                if (!cache.contains(x, y) && ecran.pixel(x, y) != voulu.pixel(x, y)) return false;
        return true;
    }
    bool geree(QWidget* w) {
        return QTest::qWaitFor([&] { return x_.geree(id(w)); }, session_x::DELAI_MS);
    }

  private slots:
    void init() { dir_ = std::make_unique<jeu_complet::Dossier>(); }
    void cleanup() {
        x_.suspendre_gestionnaire(false);
        dir_.reset();
    }

    // The main window's frame, title bar included, lands at 0, 0 at every
    // start, whether the window manager maps the window before the program
    // shows it, while it does, or only after start-up: a window manager
    // stopped for the whole start-up makes the late case happen every time.
    void cadre_en_haut_a_gauche() {
        QStringList ailleurs;
        const pid_t gestionnaire = pid_t(x_.pid_gestionnaire());
        for (int k = 0; k < 15; ++k) {
            const int cas = k % 3; // 0 late, 1 woken during start-up, 2 on time
            Programme p;
            std::thread reveil;
            if (cas != 2) QVERIFY(x_.suspendre_gestionnaire(true));
            if (cas == 1)
                reveil = std::thread([gestionnaire, k] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(3 * k));
                    ::kill(gestionnaire, SIGCONT);
                });
            const bool demarre = Main(p, QString());
            if (reveil.joinable()) reveil.join();
            x_.suspendre_gestionnaire(false);
            QVERIFY(demarre);
            QVERIFY(geree(p.mdi.get()));
            // Whatever the program answers to the window manager's moves.
            QTest::qWait(30);
            const QRect cadre = x_.geometrie(x_.cadre(id(p.mdi.get())));
            if (cadre.topLeft() != QPoint(0, 0))
                ailleurs << QStringLiteral("start %1 (case %2): frame at %3, %4")
                                .arg(k)
                                .arg(cas)
                                .arg(cadre.x())
                                .arg(cadre.y());
        }
        QVERIFY2(ailleurs.isEmpty(), qPrintable(ailleurs.join(QStringLiteral("; "))));
    }

    // "Recherche en cours ..." is on the screen, drawn, when showing the
    // window returns, as the search that follows handles no event: behind a
    // window manager that maps it a little late, and without a timer run
    // meanwhile. Behind one that does not map it, showing gives up.
    void recherche_en_cours_dessinee() {
        Programme p;
        QVERIFY(Main(p, QString()));
        QVERIFY(geree(p.mdi.get()));
        // A machine so busy that the window manager maps the window only
        // once showing has given up is not the case here: it is tried again.
        bool a_temps = false;
        int verts = 0;
        for (int essai = 0; essai < 10 && !a_temps; ++essai) {
            bool minuteur = false;
            QTimer t;
            t.setSingleShot(true);
            connect(&t, &QTimer::timeout, this, [&] { minuteur = true; });
            t.start(0);
            QVERIFY(x_.suspendre_gestionnaire(true));
            std::thread reveil([gestionnaire = pid_t(x_.pid_gestionnaire())] {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                ::kill(gestionnaire, SIGCONT);
            });
            p.fenetres->f_mess(true);
            reveil.join();
            f_mess* m = p.fenetres->fenetre_mess();
            a_temps = m->windowHandle()->isExposed();
            if (a_temps) {
                // What the X server shows now, read back from it.
                const QImage ecran = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
                auto* texte = m->findChild<QLabel*>("Etiquette1");
                const QRect zone(x_.origine(id(m)) + texte->pos(), texte->size());
                for (int y = zone.top(); y <= zone.bottom(); ++y)
                    for (int x = zone.left(); x <= zone.right(); ++x)
                        if (ecran.pixelColor(x, y) == QColor(0, 0xC0, 0)) ++verts;
            }
            QVERIFY(!minuteur);
            p.fenetres->f_mess(false);
            // The timer was due all along: it runs with the next events.
            QTRY_VERIFY(minuteur);
        }
        QVERIFY2(a_temps, "never on the screen when showing returned");
        QVERIFY2(verts >= 100, qPrintable(QStringLiteral("%1 green pixels in the text's place").arg(verts)));

        // Behind one that does not map it, showing returns while the window
        // manager is still stopped. Were showing to wait for the window, the
        // window manager is let go on after far longer than showing ever
        // waits: the window comes then, and showing returns late.
        QVERIFY(x_.suspendre_gestionnaire(true));
        std::atomic<bool> rendu{false}, relance{false};
        std::thread garde([&rendu, &relance, gestionnaire = pid_t(x_.pid_gestionnaire())] {
            const QDeadlineTimer delai(session_x::DELAI_MS);
            while (!rendu && !delai.hasExpired())
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (!rendu) {
                relance = true;
                ::kill(gestionnaire, SIGCONT);
            }
        });
        p.fenetres->f_mess(true);
        rendu = true;
        garde.join();
        const bool montree = p.fenetres->fenetre_mess()->windowHandle()->isExposed();
        x_.suspendre_gestionnaire(false);
        QVERIFY2(!relance, "showing waited for a window manager that does not map the window");
        QVERIFY(!montree);
        p.fenetres->f_mess(false);
    }

    // The progress window and the message window have no caption: their
    // names are empty and the window manager shows none in the title bar
    // they keep; only the message window has a close box.
    void fenetres_sans_legende() {
        Programme p;
        QVERIFY(Main(p, QString()));
        p.fenetres->f_mess(true);
        QWidget* mess = p.fenetres->fenetre_mess();
        QWidget* messag = p.fenetres->fenetre(Dialogue::f_messag);
        messag->show();
        for (QWidget* f : {mess, messag}) {
            QVERIFY(geree(f));
            const xcb_window_t w = id(f);
            QCOMPARE(f->windowTitle(), QString());
            QCOMPARE(x_.propriete(w, "_NET_WM_NAME").octets, QByteArray());
            QCOMPARE(x_.propriete(w, XCB_ATOM_WM_NAME).octets, QByteArray());
            // What the window manager shows in the title bar.
            const session_x::Propriete visible = x_.propriete(w, "_NET_WM_VISIBLE_NAME");
            QCOMPARE(
                QString::fromUtf8(visible.existe ? visible.octets : x_.propriete(w, "_NET_WM_NAME").octets),
                QString());
            // Left, right, top, bottom: a title bar above.
            const QList<quint32> bords = x_.valeurs(w, "_NET_FRAME_EXTENTS");
            QCOMPARE(bords.size(), 4);
            QVERIFY(bords[2] > bords[3]);
            // The functions the window manager is told to offer (flags,
            // functions ...): the close box only to the message window.
            // openbox, which keeps a close box on every title bar, draws one
            // on both.
            const QList<quint32> motif = x_.valeurs(w, "_MOTIF_WM_HINTS");
            QCOMPARE(motif.size(), 5);
            QVERIFY(motif[0] & MWM_HINTS_FUNCTIONS);
            QCOMPARE(bool(motif[1] & MWM_FUNC_CLOSE), f == messag);
        }
        messag->hide();
        p.fenetres->f_mess(false);
    }

    // "A propos ..." shows the credits inside the main window: the whole of
    // them, with their frame when the window manager gives them one, lies
    // within the main window's frame, and they are drawn there, over the
    // sheet.
    void credits_dans_la_principale() {
        Programme p;
        QVERIFY(Main(p, QString()));
        QVERIFY(geree(p.mdi.get()));
        // The program knows where its main window stands, as when the user
        // comes to the menu.
        QTRY_COMPARE_WITH_TIMEOUT(p.mdi->mapToGlobal(QPoint(0, 0)), x_.origine(id(p.mdi.get())),
                                  session_x::DELAI_MS);
        p.mdi->entree(5, 2)->trigger();
        gene* g = p.mdi->credits();
        QVERIFY(g);
        QTRY_VERIFY(g->isVisible());
        QRect credits;
        if (g->isWindow()) {
            QVERIFY(geree(g));
            credits = x_.geometrie(x_.cadre(id(g)));
        } else {
            credits = QRect(x_.origine(id(p.mdi.get())) + g->mapTo(p.mdi.get(), QPoint(0, 0)), g->size());
        }
        const QRect principale = x_.geometrie(x_.cadre(id(p.mdi.get())));
        QVERIFY2(principale.contains(credits),
                 qPrintable(QStringLiteral("credits %1,%2 %3x%4 outside the main window %5,%6 %7x%8")
                                .arg(credits.x())
                                .arg(credits.y())
                                .arg(credits.width())
                                .arg(credits.height())
                                .arg(principale.x())
                                .arg(principale.y())
                                .arg(principale.width())
                                .arg(principale.height())));
        // On the screen, the place of the first page's title shows the title.
        g->terminer_frappe();
        auto* titre = g->findChild<QLabel*>(QStringLiteral("texte_0"));
        QVERIFY(titre);
        const QImage voulu = g->grab(QRect(titre->mapTo(g, QPoint(0, 0)), titre->size())).toImage();
        const QPoint o = credits.topLeft() + titre->mapTo(g, QPoint(0, 0)) +
                         (g->isWindow() ? g->geometry().topLeft() - g->frameGeometry().topLeft() : QPoint());
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::primaryScreen()
                                      ->grabWindow(0, o.x(), o.y(), titre->width(), titre->height())
                                      .toImage()
                                      .convertToFormat(voulu.format()),
                                  voulu, session_x::DELAI_MS);
        g->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        QVERIFY(!g->isVisible());
    }

    // ">" on a photograph that is no picture: when the message shows, the
    // counter and the caption are drawn with the new photograph's, and the
    // button is drawn up; the release the message took leaves it up after.
    void photo_illisible_compteur_et_bouton() {
        Programme p;
        QVERIFY(Main(p, QString()));
        QVERIFY(geree(p.mdi.get()));
        Etat& e = p.etat;
        QDir().mkpath(dir_->chemin(QStringLiteral("photos/1")));
        QImage image(120, 160, QImage::Format_RGB32);
        image.fill(QColor(0x40, 0x90, 0x30));
        QVERIFY(image.save(dir_->chemin(QStringLiteral("photos/1/0001_1.jpg")), "JPG"));
        jeu_complet::ecrire(dir_->chemin(QStringLiteral("photos/1/0001_2.jpg")), "pas une image");
        e.rep_ima2 = jeu_complet::win(dir_->chemin(QStringLiteral("photos"))) + QStringLiteral("\\");
        e.rec_esp.num_fiche = 1;
        e.rec_esp.nb_photo = 2;
        e.rec_obs.legende[1] = QStringLiteral("Vue d'ensemble");
        e.rec_obs.legende[2] = QStringLiteral("Détail de la fleur");
        QWindow* fenetre = p.mdi->windowHandle();
        auto centre = [&](QWidget* w) { return w->mapTo(p.mdi.get(), w->rect().center()); };
        auto* photo = p.mdi->findChild<QPushButton*>(QStringLiteral("bout1_6"));
        QVERIFY(photo);
        QTest::mouseClick(fenetre, Qt::LeftButton, {}, centre(photo));
        f_com_fich* panneau = p.mdi->panneau();
        auto* aff3 = panneau->findChild<QLabel*>(QStringLiteral("aff3"));
        auto* legend = panneau->findChild<QLabel*>(QStringLiteral("legend"));
        auto* suivante = panneau->findChild<QPushButton*>(QStringLiteral("bout3_2"));
        QTRY_COMPARE(aff3->text(), QStringLiteral(" 1 / 2"));
        QTest::qWait(100);

        struct {
            bool expose = false, compteur_dessine = false, legende_dessinee = false, enfonce = true;
            QString aff3, legend, texte;
        } pendant;
        GuetBoite guet([&](QMessageBox* boite) {
            pendant.expose = QTest::qWaitForWindowExposed(boite, session_x::DELAI_MS);
            if (pendant.expose) {
                pendant.texte = boite->text();
                pendant.aff3 = aff3->text();
                pendant.legend = legend->text();
                pendant.compteur_dessine = dessine(aff3);
                pendant.legende_dessinee = dessine(legend);
                pendant.enfonce = suivante->isDown();
            }
            // The user lets the mouse button go while the message is up.
            QTest::mouseRelease(fenetre, Qt::LeftButton, {}, centre(suivante));
        });
        QTest::mousePress(fenetre, Qt::LeftButton, {}, centre(suivante));
        guet.arreter();
        QVERIFY(guet.vu());
        QVERIFY(pendant.expose);
        QCOMPARE(pendant.texte, QStringLiteral("Une erreur N° 481 s'est produite"));
        QCOMPARE(pendant.aff3, QStringLiteral(" 2 / 2"));
        QCOMPARE(pendant.legend, QStringLiteral("Détail de la fleur"));
        QVERIFY(pendant.compteur_dessine);
        QVERIFY(pendant.legende_dessinee);
        QVERIFY(!pendant.enfonce);
        QVERIFY(!suivante->isDown());
        QTest::qWait(100);
        QVERIFY(!suivante->isDown());

        // The next press steps on, to the first photograph, and leaves the button up.
        QTest::mouseClick(fenetre, Qt::LeftButton, {}, centre(suivante));
        QTRY_COMPARE(aff3->text(), QStringLiteral(" 1 / 2"));
        QVERIFY(!suivante->isDown());
    }

    // "Suiv." with the photo box open, onto a plant whose first photograph
    // is cut in half: while the message about it is up, the screen shows
    // the new plant's sheet and side panel as the load left them, not the
    // previous plant's.
    void photo_illisible_sur_la_nouvelle_fiche() {
        // Begonia rex, shown first, has a whole photograph; Begonia
        // semperflorens, next in its genus, a cut one. Their counters read
        // the same: the photo box has nothing new to draw.
        {
            FichierRec f(jeu_complet::win(dir_->chemin(QStringLiteral("data/b.dat"))), t_fiche::LONGUEUR);
            for (int i : {2, 3}) {
                t_fiche r = t_fiche::lire(f.lire(i));
                r.nb_photo = 1;
                f.ecrire(i, r.ecrire());
            }
        }
        QDir().mkpath(dir_->chemin(QStringLiteral("copie/1")));
        QImage image(120, 160, QImage::Format_RGB32);
        image.fill(QColor(0x40, 0x90, 0x30));
        QVERIFY(image.save(dir_->chemin(QStringLiteral("copie/1/0003_1.jpg")), "JPG"));
        QFile entiere(dir_->chemin(QStringLiteral("copie/1/0003_1.jpg")));
        QVERIFY(entiere.open(QIODevice::ReadOnly));
        const QByteArray octets = entiere.readAll();
        jeu_complet::ecrire(dir_->chemin(QStringLiteral("copie/1/0002_1.jpg")),
                            octets.left(octets.size() / 2));

        Programme p;
        QVERIFY(Main(p, QString()));
        QVERIFY(geree(p.mdi.get()));
        QWindow* fenetre = p.mdi->windowHandle();
        auto bouton = [&](const char* nom) {
            auto* b = p.mdi->findChild<QPushButton*>(QLatin1String(nom));
            return b ? b->mapTo(p.mdi.get(), b->rect().center()) : QPoint(-1, -1);
        };
        f_com_fich* panneau = p.mdi->panneau();
        QWidget* fiche = p.mdi->fiche();
        // The sheet and the side panel, which lies over the sheet's right edge.
        QWidget* fenetres = p.mdi->centralWidget();
        auto* espec = fiche->findChild<QLabel*>(QStringLiteral("espec"));
        auto* aff2 = panneau->findChild<QLabel*>(QStringLiteral("aff2"));
        auto* aff3 = panneau->findChild<QLabel*>(QStringLiteral("aff3"));
        QCOMPARE(espec->text().trimmed(), QStringLiteral("rex"));
        QTest::mouseClick(fenetre, Qt::LeftButton, {}, bouton("bout1_6"));
        QTRY_COMPARE(aff3->text(), QStringLiteral(" 1 / 1"));
        QTRY_VERIFY_WITH_TIMEOUT(dessine(fenetres), session_x::DELAI_MS);
        const QImage ancien = session_x::a_l_ecran(x_, espec);

        struct {
            bool dessinee = false, nom_efface = false;
            QString texte, espec, aff2, aff3;
        } pendant;
        // Drawn already when the box comes: its own event loop runs only then.
        bool avant = false;
        AvantLaBoite filtre([&] { avant = dessine(fenetres); });
        GuetBoite guet([&](QMessageBox* boite) {
            if (QTest::qWaitForWindowExposed(boite, session_x::DELAI_MS) && geree(boite)) {
                pendant.texte = boite->text();
                pendant.espec = espec->text().trimmed();
                pendant.aff2 = aff2->text();
                pendant.aff3 = aff3->text();
                // The window's look may still change as the box takes the
                // focus from it: what it draws then is on the screen too.
                pendant.dessinee =
                    QTest::qWaitFor([&] { return dessine(fenetres, boite); }, session_x::DELAI_MS);
                pendant.nom_efface = session_x::a_l_ecran(x_, espec) != ancien;
            }
        });
        QTest::mouseClick(fenetre, Qt::LeftButton, {}, bouton("bout1_1"));
        guet.arreter();
        QVERIFY(guet.vu());
        QCOMPARE(pendant.texte, QStringLiteral("Une erreur N° 481 s'est produite"));
        QVERIFY(pendant.nom_efface);
        QVERIFY(avant);
        QVERIFY(pendant.dessinee);
        QCOMPARE(pendant.espec, QStringLiteral("semperflorens"));
        QCOMPARE(pendant.aff2, QStringLiteral(" 1"));
        QCOMPARE(pendant.aff3, QStringLiteral(" 1 / 1"));
    }
};

int main(int argc, char** argv) {
    return session_x::executer_sur_x<TstX11>(argc, argv);
}

#include "tst_x11.moc"
