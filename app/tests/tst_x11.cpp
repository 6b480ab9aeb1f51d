// What only a real window system shows, on an X server with a window
// manager that the test starts itself (it is skipped where Xvfb or openbox
// is missing): where the main window's frame lands at each start, the
// progress window drawn before the search that follows it, and the title bars
// of the windows without a caption.
#include "../../base/tests/jeu_complet.h"
#include "demarrage.h"
#include "f_MDI.h"
#include "f_mess.h"
#include "fenetres_recherche.h"
#include "session_x.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

namespace {
// _MOTIF_WM_HINTS: its flags say the functions are given, and the close function.
constexpr quint32 MWM_HINTS_FUNCTIONS = 1u << 0;
constexpr quint32 MWM_FUNC_CLOSE = 1u << 5;
} // namespace

class TstX11 : public QObject {
    Q_OBJECT
  public:
    explicit TstX11(session_x::Session& x) : x_(x) {}

  private:
    session_x::Session& x_;
    std::unique_ptr<jeu_complet::Dossier> dir_;

    static xcb_window_t id(QWidget* w) { return xcb_window_t(w->winId()); }
    bool geree(QWidget* w) {
        return QTest::qWaitFor([&] { return x_.geree(id(w)); }, 5000);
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
            if (cas != 2) x_.suspendre_gestionnaire(true);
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
    // meanwhile. Behind one that does not map it, showing gives up soon.
    void recherche_en_cours_dessinee() {
        Programme p;
        QVERIFY(Main(p, QString()));
        QVERIFY(geree(p.mdi.get()));
        bool minuteur = false;
        QTimer t;
        t.setSingleShot(true);
        connect(&t, &QTimer::timeout, this, [&] { minuteur = true; });
        t.start(0);
        x_.suspendre_gestionnaire(true);
        std::thread reveil([gestionnaire = pid_t(x_.pid_gestionnaire())] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ::kill(gestionnaire, SIGCONT);
        });
        p.fenetres->f_mess(true);
        reveil.join();
        // What the X server shows now, read back from it.
        const QImage ecran = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        QVERIFY(!minuteur);
        f_mess* m = p.fenetres->fenetre_mess();
        auto* texte = m->findChild<QLabel*>("Etiquette1");
        const QRect zone(x_.origine(id(m)) + texte->pos(), texte->size());
        int verts = 0;
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x)
                if (ecran.pixelColor(x, y) == QColor(0, 0xC0, 0)) ++verts;
        QVERIFY2(verts >= 100, qPrintable(QStringLiteral("%1 green pixels in the text's place").arg(verts)));
        p.fenetres->f_mess(false);
        // The timer was due all along: it runs with the next events.
        QTRY_VERIFY(minuteur);

        x_.suspendre_gestionnaire(true);
        QElapsedTimer duree;
        duree.start();
        p.fenetres->f_mess(true);
        const qint64 attente = duree.elapsed();
        x_.suspendre_gestionnaire(false);
        QVERIFY2(attente < f_mess::ATTENTE_MS + 500, qPrintable(QStringLiteral("%1 ms").arg(attente)));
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
};

int main(int argc, char** argv) {
    const QString manquant = session_x::Session::manquant();
    if (!manquant.isEmpty()) {
        std::printf("SKIP: %s is not installed, so the checks on a real X server do not run\n",
                    qPrintable(manquant));
        return 77;
    }
    session_x::Session x;
    QString erreur;
    if (!x.demarrer(&erreur)) {
        std::fprintf(stderr, "FAIL: %s\n", qPrintable(erreur));
        return 1;
    }
    qputenv("DISPLAY", x.display());
    qputenv("QT_QPA_PLATFORM", "xcb");
    int code = 0;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Cédé Tavelo"));
        TstX11 t(x);
        code = QTest::qExec(&t, argc, argv);
    }
    return code;
}

#include "tst_x11.moc"
