#pragma once
// An X server (Xvfb) on a display of its own and a window manager (openbox)
// on it, for the tests of what only a real window system shows; both stop
// with the session, and with the test process if it dies. Also a connection
// of the test's own to read what the server and the window manager hold.
#include "bus_session.h"

#include <QApplication>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/prctl.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

namespace session_x {

// WM_STATE of a window shown (ICCCM).
constexpr quint32 XCB_ICCCM_NORMAL_STATE = 1;

// How long the X server and the window manager may take to start, to take a
// window in or to answer: a second or so, many more on a loaded machine.
constexpr int DELAI_MS = 30000;

// A property as the server holds it: its type and its bytes.
struct Propriete {
    bool existe = false;
    xcb_atom_t type = XCB_ATOM_NONE;
    QByteArray octets;
};

class Session {
  public:
    Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() { arreter(); }

    // The program among Xvfb and openbox that is not installed; empty when both are.
    static QString manquant() {
        for (const QString& p : {QStringLiteral("Xvfb"), QStringLiteral("openbox")})
            if (QStandardPaths::findExecutable(p).isEmpty()) return p;
        return QString();
    }

    // Starts the server on the first free display, then the window manager,
    // and waits until it manages the screen. False with the reason otherwise.
    bool demarrer(QString* erreur) {
        arreter_avec_le_test(serveur_);
        // The server writes the display it took on its standard output.
        serveur_.start(QStandardPaths::findExecutable(QStringLiteral("Xvfb")),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
        QByteArray sortie;
        const QDeadlineTimer delai(DELAI_MS);
        while (!sortie.contains('\n') && !delai.hasExpired() && serveur_.state() != QProcess::NotRunning)
            if (serveur_.waitForReadyRead(100)) sortie += serveur_.readAllStandardOutput();
        bool ok = false;
        const int numero = sortie.trimmed().toInt(&ok);
        if (!ok)
            return echec(erreur,
                         "Xvfb gave no display: " + QString::fromLocal8Bit(serveur_.readAllStandardError()));
        display_ = ':' + QByteArray::number(numero);

        connexion_ = xcb_connect(display_.constData(), nullptr);
        if (xcb_connection_has_error(connexion_))
            return echec(erreur, QStringLiteral("no connection to Xvfb on ") + QString::fromLatin1(display_));
        racine_ = xcb_setup_roots_iterator(xcb_get_setup(connexion_)).data->root;

        // Settings of its own: the defaults, without the animation that
        // grows a window restored from the minimised state, so that a frame
        // taken in stands at its place.
        const QString rc = reglages_.filePath(QStringLiteral("rc.xml"));
        {
            QFile f(rc);
            if (!f.open(QIODevice::WriteOnly) ||
                f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<openbox_config xmlns=\"http://openbox.org/3.4/rc\">\n"
                        "  <theme><animateIconify>no</animateIconify></theme>\n"
                        "</openbox_config>\n") < 0)
                return echec(erreur, QStringLiteral("cannot write ") + rc);
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display_));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), reglages_.path());
        env.insert(QStringLiteral("XDG_CACHE_HOME"), reglages_.path());
        gestionnaire_.setProcessEnvironment(env);
        arreter_avec_le_test(gestionnaire_);
        gestionnaire_.start(QStandardPaths::findExecutable(QStringLiteral("openbox")),
                            {QStringLiteral("--sm-disable"), QStringLiteral("--config-file"), rc});
        if (!gestionnaire_.waitForStarted(DELAI_MS))
            return echec(erreur, QStringLiteral("openbox did not start"));
        // A window manager announces itself on the root window early in its
        // start, and takes windows in only once it has started (a window
        // mapped before may be left alone): a window of the session's own,
        // mapped again until it is taken in, shows when.
        const xcb_atom_t annonce = atome("_NET_SUPPORTING_WM_CHECK");
        const xcb_atom_t etat = atome("WM_STATE");
        for (bool pret = false; !pret;) {
            if (delai.hasExpired() || gestionnaire_.state() == QProcess::NotRunning)
                return echec(erreur, "openbox does not manage the screen: " +
                                         QString::fromLocal8Bit(gestionnaire_.readAllStandardError()));
            if (!propriete(racine_, annonce).existe) {
                QThread::msleep(20);
                continue;
            }
            const xcb_window_t essai = xcb_generate_id(connexion_);
            xcb_create_window(connexion_, XCB_COPY_FROM_PARENT, essai, racine_, 0, 0, 10, 10, 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
            xcb_map_window(connexion_, essai);
            xcb_flush(connexion_);
            for (int i = 0; i < 25 && !pret; ++i) {
                QThread::msleep(20);
                pret = propriete(essai, etat).existe;
            }
            xcb_destroy_window(connexion_, essai);
            xcb_flush(connexion_);
        }
        return true;
    }

    QByteArray display() const { return display_; }
    xcb_connection_t* connexion() const { return connexion_; }
    xcb_window_t racine() const { return racine_; }

    // Stops the window manager, or lets it go on: while it is stopped, the
    // windows wait to be mapped as behind a slow window manager. The window
    // manager grabs the server for a moment as it takes a window in or lets
    // one go; stopped then, it would leave every other client waiting for
    // the server for good. It is stopped only at a moment when the server
    // still answers, and let go on to release its grab otherwise. False
    // when no such moment came.
    bool suspendre_gestionnaire(bool suspendu) {
        if (gestionnaire_.state() != QProcess::Running) return false;
        const pid_t pid = pid_t(gestionnaire_.processId());
        if (!suspendu) return ::kill(pid, SIGCONT) == 0;
        const QDeadlineTimer delai(DELAI_MS);
        while (!delai.hasExpired()) {
            if (::kill(pid, SIGSTOP) != 0) return false;
            if (arrete(pid) && serveur_repond(1000)) return true;
            ::kill(pid, SIGCONT);
            QThread::msleep(10);
        }
        return false;
    }

    xcb_atom_t atome(const char* nom) const {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
            connexion_, xcb_intern_atom(connexion_, 0, quint16(qstrlen(nom)), nom), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }

    Propriete propriete(xcb_window_t w, xcb_atom_t nom) const {
        Propriete p;
        xcb_get_property_reply_t* r = xcb_get_property_reply(
            connexion_, xcb_get_property(connexion_, 0, w, nom, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096), nullptr);
        if (r && r->type != XCB_ATOM_NONE) {
            p.existe = true;
            p.type = r->type;
            p.octets = QByteArray(static_cast<const char*>(xcb_get_property_value(r)),
                                  xcb_get_property_value_length(r));
        }
        std::free(r);
        return p;
    }
    Propriete propriete(xcb_window_t w, const char* nom) const { return propriete(w, atome(nom)); }

    // The 32-bit values of a property (atoms, cardinals).
    QList<quint32> valeurs(xcb_window_t w, const char* nom) const {
        const QByteArray o = propriete(w, nom).octets;
        QList<quint32> v;
        for (qsizetype i = 0; i + 4 <= o.size(); i += 4)
            v << *reinterpret_cast<const quint32*>(o.constData() + i);
        return v;
    }

    // The window that holds w among the root window's children: the frame
    // the window manager put around it, or w itself before it is framed.
    xcb_window_t cadre(xcb_window_t w) const {
        for (;;) {
            xcb_query_tree_reply_t* r =
                xcb_query_tree_reply(connexion_, xcb_query_tree(connexion_, w), nullptr);
            const xcb_window_t parent = r ? r->parent : racine_;
            std::free(r);
            if (parent == racine_ || parent == XCB_WINDOW_NONE) return w;
            w = parent;
        }
    }

    // Place and size of a window in its parent.
    QRect geometrie(xcb_window_t w) const {
        xcb_get_geometry_reply_t* r =
            xcb_get_geometry_reply(connexion_, xcb_get_geometry(connexion_, w), nullptr);
        const QRect g = r ? QRect(r->x, r->y, r->width, r->height) : QRect();
        std::free(r);
        return g;
    }

    // Where the window's top left corner is on the screen.
    QPoint origine(xcb_window_t w) const {
        xcb_translate_coordinates_reply_t* r = xcb_translate_coordinates_reply(
            connexion_, xcb_translate_coordinates(connexion_, w, racine_, 0, 0), nullptr);
        const QPoint o = r ? QPoint(r->dst_x, r->dst_y) : QPoint();
        std::free(r);
        return o;
    }

    qint64 pid_gestionnaire() const { return gestionnaire_.processId(); }

    // Whether the window manager has taken the window in and shows it: in
    // its normal state, framed, the frame extents set.
    bool geree(xcb_window_t w) const {
        const xcb_window_t c = cadre(w);
        const QList<quint32> bords = valeurs(w, "_NET_FRAME_EXTENTS"); // left, right, top, bottom
        const QList<quint32> etat = valeurs(w, "WM_STATE");
        if (c == w || etat.value(0) != XCB_ICCCM_NORMAL_STATE || bords.size() != 4) return false;
        const QSize client = geometrie(w).size();
        return geometrie(c).size() == client + QSize(int(bords[0] + bords[1]), int(bords[2] + bords[3]));
    }

  private:
    // Whether the process has come to a stop (its state in /proc is "T").
    static bool arrete(pid_t pid) {
        const QDeadlineTimer delai(1000);
        while (!delai.hasExpired()) {
            QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!f.open(QIODevice::ReadOnly)) return false;
            // pid (name) state ...: the name may hold blanks and parentheses.
            const QByteArray stat = f.readAll();
            const qsizetype fin = stat.lastIndexOf(')');
            if (fin >= 0 && stat.mid(fin + 2, 1) == "T") return true;
            QThread::msleep(1);
        }
        return false;
    }

    // Whether the server answers a request of the session's own connection
    // within delai_ms; the answer that comes later is let go.
    bool serveur_repond(int delai_ms) const {
        const xcb_get_input_focus_cookie_t question = xcb_get_input_focus(connexion_);
        xcb_flush(connexion_);
        const QDeadlineTimer delai(delai_ms);
        for (;;) {
            void* reponse = nullptr;
            xcb_generic_error_t* erreur = nullptr;
            if (xcb_poll_for_reply(connexion_, question.sequence, &reponse, &erreur)) {
                std::free(reponse);
                std::free(erreur);
                return true;
            }
            if (delai.hasExpired()) {
                xcb_discard_reply(connexion_, question.sequence);
                return false;
            }
            QThread::msleep(1);
        }
    }

    static bool echec(QString* erreur, const QString& raison) {
        if (erreur) *erreur = raison;
        return false;
    }

    // The child is sent SIGTERM when the test process ends, however it ends.
    static void arreter_avec_le_test(QProcess& p) {
        p.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    }

    static void terminer(QProcess& p) {
        if (p.state() == QProcess::NotRunning) return;
        p.terminate();
        if (!p.waitForFinished(3000)) {
            p.kill();
            p.waitForFinished(3000);
        }
    }

    void arreter() {
        suspendre_gestionnaire(false);
        terminer(gestionnaire_);
        if (connexion_) xcb_disconnect(connexion_);
        connexion_ = nullptr;
        terminer(serveur_);
    }

    QProcess serveur_, gestionnaire_;
    QTemporaryDir reglages_;
    QByteArray display_;
    xcb_connection_t* connexion_ = nullptr;
    xcb_window_t racine_ = XCB_WINDOW_NONE;
};

// Starts the session at the top of a test's main: 0 when it stands, else
// the code the test ends with (77, skipped: Xvfb or openbox is not
// installed; 1, failed).
inline int demarrer_pour_test(Session& x) {
    const QString manquant = Session::manquant();
    if (!manquant.isEmpty()) {
        std::printf("SKIP: %s is not installed, so the checks on a real X server do not run\n",
                    qPrintable(manquant));
        return 77;
    }
    QString erreur;
    if (!x.demarrer(&erreur)) {
        std::fprintf(stderr, "FAIL: %s\n", qPrintable(erreur));
        return 1;
    }
    return 0;
}

// Where the widget w's top left corner is on the screen, as the X server
// places its window.
inline QPoint origine(const Session& x, const QWidget* w) {
    const QWidget* fenetre = w->window();
    return x.origine(xcb_window_t(fenetre->winId())) + w->mapTo(fenetre, QPoint(0, 0));
}

// What the screen shows of the widget w now, read back from the X server.
inline QImage a_l_ecran(const Session& x, const QWidget* w) {
    const QPoint o = origine(x, w);
    return QGuiApplication::primaryScreen()->grabWindow(0, o.x(), o.y(), w->width(), w->height()).toImage();
}

// The main of a test of the program's own windows: on the session's display
// through Qt's xcb platform, the session bus probed first, before the
// application, as the program does.
template <class Test> int executer_sur_x(int argc, char** argv) {
    Session x;
    if (const int c = demarrer_pour_test(x)) return c;
    qputenv("DISPLAY", x.display());
    qputenv("QT_QPA_PLATFORM", "xcb");
    plateforme::BusSession bus;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cédé Tavelo"));
    Test t(x);
    return QTest::qExec(&t, argc, argv);
}

} // namespace session_x
