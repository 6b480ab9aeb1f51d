// The program started as a user starts it, on an X server with a window
// manager that the test starts itself (it is skipped where Xvfb or openbox
// is missing): its main window shows with a session bus that never answers
// as with no bus at all, but for the probe's deadline; a bus that answers,
// even late, is still used; and the main window is mapped once, in its
// normal state, never minimised first.
#include "../../base/tests/jeu_complet.h"
#include "../../platform/tests/prises.h"
#include "session_x.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A bus that takes connections and never answers, as a hung desktop
// session's does: the kernel queues the connections, nothing reads them.
// Given a greeting, it takes each connection at once and sends that, as
// another service listening there would, and then says nothing more.
class BusMuet {
  public:
    // On a Unix socket at chemin; on TCP at 127.0.0.1 without one.
    explicit BusMuet(const QByteArray& chemin, const QByteArray& salut = QByteArray()) : salut_(salut) {
        if (chemin.isEmpty()) {
            int port = 0;
            fd_ = prises::tcp_local(port, SOCK_NONBLOCK);
            adresse_ = QStringLiteral("tcp:host=127.0.0.1,port=%1").arg(port);
        } else {
            fd_ = prises::unix_local(chemin, false, SOCK_NONBLOCK);
            adresse_ = QStringLiteral("unix:path=") + QFile::decodeName(chemin);
        }
        ok_ = fd_ >= 0 && ::listen(fd_, 64) == 0;
        if (ok_ && !salut_.isEmpty()) {
            arret_ = ::eventfd(0, EFD_CLOEXEC);
            ok_ = arret_ >= 0;
            if (ok_) fil_ = std::thread([this] { saluer(); });
        }
    }
    ~BusMuet() {
        if (fil_.joinable()) {
            prises::signaler(arret_);
            fil_.join();
        }
        liberer();
        if (arret_ >= 0) ::close(arret_);
        if (fd_ >= 0) ::close(fd_);
    }
    bool ok() const { return ok_; }
    // Its D-Bus address.
    QString adresse() const { return adresse_; }
    // The connections made to it so far, taken and kept open.
    int connexions() {
        const std::lock_guard<std::mutex> verrou(m_);
        if (salut_.isEmpty()) prendre();
        return int(pris_.size());
    }
    void liberer() {
        const std::lock_guard<std::mutex> verrou(m_);
        for (int c : pris_)
            ::close(c);
        pris_.clear();
    }

  private:
    // The connections that wait, taken; under m_.
    std::vector<int> prendre() {
        std::vector<int> nouvelles;
        for (;;) {
            const int c = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (c < 0) break;
            pris_.push_back(c);
            nouvelles.push_back(c);
        }
        return nouvelles;
    }
    void saluer() {
        pollfd f[2] = {{fd_, POLLIN, 0}, {arret_, POLLIN, 0}};
        while (::poll(f, 2, -1) >= 0 || errno == EINTR) {
            if (f[1].revents) return;
            const std::lock_guard<std::mutex> verrou(m_);
            for (int c : prendre())
                ::send(c, salut_.constData(), size_t(salut_.size()), MSG_NOSIGNAL);
        }
    }

    int fd_ = -1, arret_ = -1;
    bool ok_ = false;
    QString adresse_;
    QByteArray salut_;
    std::mutex m_;
    std::vector<int> pris_;
    std::thread fil_;
};

// A bus that answers late, as one on a loaded desktop does: a relay to a
// real bus that holds what the bus sends on each connection for delai_ms
// after taking it, and then passes everything on both ways. The bus sees
// the relay's process on the other end of each connection.
class Relais {
  public:
    Relais(const QByteArray& chemin, const QByteArray& bus, int delai_ms) : bus_(bus), delai_ms_(delai_ms) {
        fd_ = prises::unix_local(chemin);
        arret_ = ::eventfd(0, EFD_CLOEXEC);
        ok_ = fd_ >= 0 && arret_ >= 0 && ::listen(fd_, 64) == 0;
        if (ok_) fil_ = std::thread([this] { accepter(); });
    }
    ~Relais() {
        if (fil_.joinable()) {
            prises::signaler(arret_);
            fil_.join();
        }
        // Ends the copies where they wait.
        for (int c : bouts_)
            ::shutdown(c, SHUT_RDWR);
        for (std::thread& t : copies_)
            t.join();
        for (int c : bouts_)
            ::close(c);
        if (arret_ >= 0) ::close(arret_);
        if (fd_ >= 0) ::close(fd_);
    }
    bool ok() const { return ok_; }
    int connexions() const { return connexions_; }

  private:
    void accepter() {
        pollfd f[2] = {{fd_, POLLIN, 0}, {arret_, POLLIN, 0}};
        while (::poll(f, 2, -1) >= 0 || errno == EINTR) {
            if (f[1].revents) return;
            if (!(f[0].revents & POLLIN)) continue;
            const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            const int bus = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un a{};
            a.sun_family = AF_UNIX;
            std::memcpy(a.sun_path, bus_.constData(), size_t(bus_.size()));
            if (bus < 0 || ::connect(bus, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
                ::close(client);
                if (bus >= 0) ::close(bus);
                continue;
            }
            ++connexions_;
            bouts_ << client << bus;
            copies_.emplace_back([client, bus] { copier(client, bus, 0); });
            copies_.emplace_back([client, bus, d = delai_ms_] { copier(bus, client, d); });
        }
    }
    static void copier(int de, int vers, int attente_ms) {
        std::this_thread::sleep_for(std::chrono::milliseconds(attente_ms));
        char tampon[4096];
        for (;;) {
            const ssize_t n = ::recv(de, tampon, sizeof tampon, 0);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            if (::send(vers, tampon, size_t(n), MSG_NOSIGNAL) != n) break;
        }
        ::shutdown(vers, SHUT_WR);
    }

    QByteArray bus_;
    int delai_ms_ = 0;
    int fd_ = -1, arret_ = -1;
    bool ok_ = false;
    std::thread fil_;
    std::atomic<int> connexions_{0};
    // Both ends of each connection, and the threads that copy between them,
    // the thread's own until it is joined.
    QList<int> bouts_;
    std::vector<std::thread> copies_;
};

// What the bus does with the program's connection.
enum SansReponse { Silencieux, Etranger, TcpSilencieux, Autolaunch };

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

    // A session bus of its own at adresse, stopped with the test.
    static bool demarrer_bus(QProcess& bus, const QString& daemon, const QString& adresse) {
        bus.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        bus.start(daemon,
                  {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                   QStringLiteral("--address=") + adresse, QStringLiteral("--print-address=1")});
        // It writes its address once it listens.
        return bus.waitForReadyRead(10000);
    }

    // Whether a process has a connection of its own on the bus, other than sauf.
    static bool a_une_connexion(const QDBusConnection& temoin, qint64 pid, const QString& sauf = QString()) {
        for (const QString& nom : temoin.interface()->registeredServiceNames().value())
            if (nom.startsWith(QLatin1Char(':')) && nom != sauf &&
                temoin.interface()->servicePid(nom).value() == pid)
                return true;
        return false;
    }

  private slots:
    void init() { dir_ = std::make_unique<jeu_complet::Dossier>(); }
    void cleanup() { dir_.reset(); }

    // A bus that gives no usable answer delays the start by the probe's
    // deadline at most: the main window shows as with no bus, an address
    // where nothing listens (it would wait for good otherwise). The program
    // did reach for that bus.
    void bus_muet_sans_attente_data() {
        QTest::addColumn<int>("bus");
        QTest::newRow("bus muet") << int(Silencieux);
        QTest::newRow("une ligne étrangère, puis muet") << int(Etranger);
        QTest::newRow("tcp muet") << int(TcpSilencieux);
        // Which libdbus would launch, forking a process.
        QTest::newRow("autolaunch") << int(Autolaunch);
    }
    void bus_muet_sans_attente() {
        QFETCH(int, bus);
        QTemporaryDir d;
        const QString absent = QStringLiteral("unix:path=") + d.filePath(QStringLiteral("aucun-bus"));
        QProcess sans;
        const Lancement reference = lancer(sans, absent, 60000);
        arreter(sans);
        QVERIFY2(reference.montree, "no window without a bus");

        std::unique_ptr<BusMuet> muet;
        QString adresse = QStringLiteral("autolaunch:");
        if (bus != Autolaunch) {
            muet = std::make_unique<BusMuet>(
                bus == TcpSilencieux ? QByteArray()
                                     : QFile::encodeName(d.filePath(QStringLiteral("bus-muet"))),
                bus == Etranger ? QByteArray("SSH-2.0-OpenSSH_9.2p1 Debian-2\r\n") : QByteArray());
            QVERIFY(muet->ok());
            adresse = muet->adresse();
        }
        // Room for the deadline and for a machine busy with other tests; a
        // start that waits on the bus never ends.
        const qint64 limite = 3 * reference.ms + 10000;
        QProcess p;
        const Lancement l = lancer(p, adresse, limite);
        const int connexions = muet ? muet->connexions() : 0;
        arreter(p);
        if (muet) muet->liberer();
        QVERIFY2(l.montree,
                 qPrintable(QStringLiteral("no window after %1 ms with %2, against %3 ms without a bus")
                                .arg(limite)
                                .arg(adresse)
                                .arg(reference.ms)));
        if (muet) QVERIFY(connexions >= 1);
    }

    // A bus that answers late, as one on a loaded desktop does, is still
    // used: a real bus, where dbus-daemon is installed, behind a relay that
    // holds its answers back.
    void bus_lent_utilise_data() {
        QTest::addColumn<int>("delai_ms");
        QTest::newRow("250 ms") << 250;
        QTest::newRow("500 ms") << 500;
    }
    void bus_lent_utilise() {
        QFETCH(int, delai_ms);
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) QSKIP("dbus-daemon is not installed");
        QTemporaryDir d;
        const QString chemin = d.filePath(QStringLiteral("bus"));
        QProcess bus;
        QVERIFY(demarrer_bus(bus, daemon, QStringLiteral("unix:path=") + chemin));
        const QString nom_temoin = QStringLiteral("temoin-lent");
        const auto fin = qScopeGuard([&] { QDBusConnection::disconnectFromBus(nom_temoin); });
        QDBusConnection temoin =
            QDBusConnection::connectToBus(QStringLiteral("unix:path=") + chemin, nom_temoin);
        QVERIFY(temoin.isConnected());
        const QString relais_chemin = d.filePath(QStringLiteral("relais"));
        Relais relais(QFile::encodeName(relais_chemin), QFile::encodeName(chemin), delai_ms);
        QVERIFY(relais.ok());

        QProcess p;
        const Lancement l = lancer(p, QStringLiteral("unix:path=") + relais_chemin, 60000);
        QVERIFY(l.montree);
        // The bus sees the program's connection as the relay's: one of the
        // test's process beside the test's own.
        QTRY_VERIFY_WITH_TIMEOUT(
            a_une_connexion(temoin, QCoreApplication::applicationPid(), temoin.baseService()), 30000);
        // The probe's, then the program's.
        QVERIFY(relais.connexions() >= 2);
        arreter(p);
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
        QVERIFY(demarrer_bus(bus, daemon, adresse));
        QDBusConnection temoin = QDBusConnection::connectToBus(adresse, QStringLiteral("temoin"));
        QVERIFY(temoin.isConnected());

        QProcess p;
        const Lancement l = lancer(p, adresse, 60000);
        QVERIFY(l.montree);
        const bool connecte = a_une_connexion(temoin, l.pid);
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
