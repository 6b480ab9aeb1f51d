// The program started as a user starts it, on an X server with a window
// manager that the test starts itself (it is skipped where Xvfb or openbox
// is missing): its main window shows as soon with a session bus that takes
// connections and never answers as with no bus at all, a bus that answers
// is still used, and the main window is mapped once, in its normal state,
// never minimised first.
#include "../../base/tests/jeu_complet.h"
#include "session_x.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

// A bus that takes connections and never answers, as a hung desktop
// session's does: the kernel queues the connections, nothing reads them.
class BusMuet {
  public:
    explicit BusMuet(const QByteArray& chemin) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        ok_ = fd_ >= 0 && size_t(chemin.size()) < sizeof a.sun_path;
        if (ok_) {
            std::memcpy(a.sun_path, chemin.constData(), size_t(chemin.size()));
            ok_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(fd_, 64) == 0;
        }
    }
    ~BusMuet() {
        liberer();
        if (fd_ >= 0) ::close(fd_);
    }
    bool ok() const { return ok_; }
    // The connections made to it so far, taken and kept open.
    int connexions() {
        for (;;) {
            const int c = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (c < 0) break;
            pris_.push_back(c);
        }
        return int(pris_.size());
    }
    void liberer() {
        for (int c : pris_)
            ::close(c);
        pris_.clear();
    }

  private:
    int fd_ = -1;
    bool ok_ = false;
    std::vector<int> pris_;
};

} // namespace

class TstLancement : public QObject {
    Q_OBJECT
  public:
    explicit TstLancement(session_x::Session& x) : x_(x) {}

  private:
    session_x::Session& x_;
    std::unique_ptr<jeu_complet::Dossier> dir_;

    // One start: how long until the window manager showed the main window,
    // and the WM_STATE values the main window was given, read as each
    // change was told.
    struct Lancement {
        bool montree = false;
        qint64 ms = 0;
        qint64 pid = 0;
        QList<quint32> etats;
    };

    QString programme() const { return QStringLiteral(TAVELO_BUILD_DIR "/app/tavelo"); }

    // Starts the program in the data set's folder with the session bus at
    // adresse, until the window manager shows its main window or limite_ms
    // have passed, then goes on listening for apres_ms; the program is left
    // running for the caller (p).
    Lancement lancer(QProcess& p, const QString& adresse, qint64 limite_ms, qint64 apres_ms = 0) {
        Lancement l;
        xcb_connection_t* c = x_.connexion();
        const xcb_atom_t wm_state = x_.atome("WM_STATE");
        // The windows made on the screen, each as it comes, and their WM_STATE changes.
        const quint32 racine = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, x_.racine(), XCB_CW_EVENT_MASK, &racine);
        xcb_flush(c);
        while (xcb_generic_event_t* e = xcb_poll_for_event(c))
            std::free(e);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(x_.display()));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), adresse);
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(QDir::currentPath());
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.setStandardOutputFile(QProcess::nullDevice());
        p.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        QElapsedTimer duree;
        duree.start();
        p.start(programme(), QStringList());
        if (!p.waitForStarted(10000)) return l;
        l.pid = p.processId();
        QList<xcb_window_t> fenetres;
        QHash<xcb_window_t, QList<quint32>> etats;
        xcb_window_t principale = XCB_WINDOW_NONE;
        for (qint64 fin = limite_ms; duree.elapsed() < fin && p.state() == QProcess::Running;) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
                const int type = e->response_type & 0x7f;
                if (type == XCB_CREATE_NOTIFY) {
                    auto* n = reinterpret_cast<xcb_create_notify_event_t*>(e);
                    if (n->parent == x_.racine()) {
                        const quint32 masque = XCB_EVENT_MASK_PROPERTY_CHANGE;
                        xcb_change_window_attributes(c, n->window, XCB_CW_EVENT_MASK, &masque);
                        xcb_flush(c);
                        fenetres << n->window;
                    }
                } else if (type == XCB_PROPERTY_NOTIFY) {
                    auto* n = reinterpret_cast<xcb_property_notify_event_t*>(e);
                    if (n->atom == wm_state && n->state == XCB_PROPERTY_NEW_VALUE)
                        etats[n->window] << x_.valeurs(n->window, "WM_STATE").value(0);
                }
                std::free(e);
            }
            for (qsizetype i = 0; principale == XCB_WINDOW_NONE && i < fenetres.size(); ++i)
                if (x_.valeurs(fenetres[i], "_NET_WM_PID").value(0) == quint32(l.pid) &&
                    x_.propriete(fenetres[i], "_NET_WM_NAME").octets.contains("TAVELO"))
                    principale = fenetres[i];
            if (!l.montree && principale != XCB_WINDOW_NONE && x_.geree(principale)) {
                l.montree = true;
                l.ms = duree.elapsed();
                fin = l.ms + apres_ms;
            }
            QThread::msleep(5);
        }
        l.etats = etats.value(principale);
        return l;
    }

    static void arreter(QProcess& p) {
        p.kill();
        p.waitForFinished(10000);
    }

  private slots:
    void init() { dir_ = std::make_unique<jeu_complet::Dossier>(); }
    void cleanup() { dir_.reset(); }

    // A bus that never answers delays nothing: the main window shows about
    // as soon as with no bus, an address where nothing listens (it would
    // wait for good otherwise). The program did reach for that bus.
    void bus_muet_sans_attente() {
        QTemporaryDir d;
        const QString absent = QStringLiteral("unix:path=") + d.filePath(QStringLiteral("aucun-bus"));
        QProcess sans;
        const Lancement reference = lancer(sans, absent, 60000);
        arreter(sans);
        QVERIFY2(reference.montree, "no window without a bus");

        BusMuet bus(QFile::encodeName(d.filePath(QStringLiteral("bus-muet"))));
        QVERIFY(bus.ok());
        // Room for a machine busy with other tests; a start that waits on
        // the bus never ends.
        const qint64 limite = 3 * reference.ms + 2000;
        QProcess p;
        const Lancement l =
            lancer(p, QStringLiteral("unix:path=") + d.filePath(QStringLiteral("bus-muet")), limite);
        const int connexions = bus.connexions();
        arreter(p);
        bus.liberer();
        QVERIFY2(l.montree, qPrintable(QStringLiteral("no window after %1 ms with a bus that never answers, "
                                                      "against %2 ms without a bus")
                                           .arg(limite)
                                           .arg(reference.ms)));
        QVERIFY(connexions >= 1);
    }

    // The main window goes from unmapped to shown in its normal state: the
    // window manager never holds it minimised, which it would animate
    // when restoring it.
    void montree_une_fois_dans_son_etat_normal() {
        QTemporaryDir d;
        QProcess p;
        // And whatever WM_STATE change follows at once.
        const Lancement l =
            lancer(p, QStringLiteral("unix:path=") + d.filePath(QStringLiteral("aucun-bus")), 60000, 300);
        arreter(p);
        QVERIFY(l.montree);
        // Set once, to the normal state: minimised first, it would have been
        // set twice, whatever value was read after each change.
        QCOMPARE(l.etats, QList<quint32>{session_x::XCB_ICCCM_NORMAL_STATE});
    }

    // A bus that answers, a real one where dbus-daemon is installed: the
    // program connects to it, as the accessibility bridge needs.
    void bus_qui_repond_utilise() {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) QSKIP("dbus-daemon is not installed");
        QTemporaryDir d;
        const QString adresse = QStringLiteral("unix:path=") + d.filePath(QStringLiteral("bus"));
        QProcess bus;
        bus.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        bus.start(daemon,
                  {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                   QStringLiteral("--address=") + adresse, QStringLiteral("--print-address=1")});
        // It writes its address once it listens.
        QVERIFY(bus.waitForReadyRead(10000));
        QDBusConnection temoin = QDBusConnection::connectToBus(adresse, QStringLiteral("temoin"));
        QVERIFY(temoin.isConnected());

        QProcess p;
        const Lancement l = lancer(p, adresse, 60000);
        QVERIFY(l.montree);
        bool connecte = false;
        for (const QString& nom : temoin.interface()->registeredServiceNames().value())
            if (nom.startsWith(QLatin1Char(':')) && temoin.interface()->servicePid(nom).value() == l.pid)
                connecte = true;
        arreter(p);
        QDBusConnection::disconnectFromBus(QStringLiteral("temoin"));
        bus.kill();
        bus.waitForFinished(10000);
        QVERIFY(connecte);
    }
};

int main(int argc, char** argv) {
    session_x::Session x;
    if (const int c = session_x::demarrer_pour_test(x)) return c;
    int code = 0;
    {
        // No window of the test's own: the program shows them.
        QCoreApplication app(argc, argv);
        TstLancement t(x);
        code = QTest::qExec(&t, argc, argv);
    }
    return code;
}

#include "tst_lancement.moc"
