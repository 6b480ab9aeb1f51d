// The session bus while the program starts: probed at once, before any
// other thread, its address is kept when the bus answers the opening of the
// D-Bus handshake in time, and replaced by one that fails at once when it
// does not; nothing changes it afterwards.
#include "bus_session.h"
#include "prises.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <memory>
#include <thread>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

using plateforme::BusSession;

namespace {

// Where the fake bus listens.
enum Ecoute { Chemin, Abstrait, Tcp, Aucune };
// What the address is at the end.
enum Fin { Gardee, SansBus };

// The opening of the D-Bus handshake: a NUL byte, then the AUTH command.
const QByteArray OUVERTURE("\0AUTH\r\n", 7);

// Far beyond the probe's own deadline: what takes longer waits for good.
constexpr int POUR_DE_BON_MS = 30000;

// A bus of the test's own, served from a thread of its own while the probe
// runs: it sends salut on taking the connection, and reponse delai_ms after
// the handshake's opening (after the nonce for nonce-tcp) has come in full,
// or closes the connection then (ferme). It keeps reading until the probe's
// side closes, so that what the probe sent is known whole.
class BusFactice {
  public:
    struct Conduite {
        QByteArray salut, reponse;
        int delai_ms = 0;
        bool ferme = false;
        QByteArray nonce;
    };

    // On a Unix socket (a path, or an abstract name), or on TCP at 127.0.0.1.
    BusFactice(Ecoute ecoute, const QByteArray& nom) {
        fd_ = ecoute == Tcp ? prises::tcp_local(port_) : prises::unix_local(nom, ecoute == Abstrait);
        ok_ = fd_ >= 0 && ::listen(fd_, 8) == 0;
        arret_ = ::eventfd(0, EFD_CLOEXEC);
    }
    ~BusFactice() {
        arreter();
        if (fd_ >= 0) ::close(fd_);
        if (arret_ >= 0) ::close(arret_);
    }
    bool ok() const { return ok_ && arret_ >= 0; }
    int port() const { return port_; }

    // Serves one connection from now on; returns once the thread waits for it.
    void servir(const Conduite& c) {
        fil_ = std::thread([this, c] { servir_dans_le_fil(c); });
        while (!pret_)
            std::this_thread::yield();
    }
    // Ends the wait for a connection that did not come, and the thread.
    void arreter() {
        if (!fil_.joinable()) return;
        prises::signaler(arret_);
        fil_.join();
    }

    // Once stopped: whether the probe connected, what it sent, and whether
    // its side closed the connection (within the test's generous bound).
    bool joint() const { return joint_; }
    QByteArray recu() const { return recu_; }
    bool ferme_par_la_sonde() const { return ferme_par_la_sonde_; }

  private:
    void servir_dans_le_fil(const Conduite& c) {
        pollfd f[2] = {{fd_, POLLIN, 0}, {arret_, POLLIN, 0}};
        pret_ = true;
        if (::poll(f, 2, POUR_DE_BON_MS) != 1 || !(f[0].revents & POLLIN)) return;
        const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) return;
        joint_ = true;
        if (!c.salut.isEmpty()) ::send(client, c.salut.constData(), size_t(c.salut.size()), MSG_NOSIGNAL);
        const qsizetype attendus = c.nonce.size() + OUVERTURE.size();
        bool repondu = c.reponse.isEmpty() && !c.ferme;
        QElapsedTimer duree;
        duree.start();
        while (duree.elapsed() < POUR_DE_BON_MS) {
            if (!repondu && recu_.size() >= attendus) {
                repondu = true;
                // A real bus drops a connection whose nonce is wrong.
                if (c.ferme || !recu_.startsWith(c.nonce)) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(c.delai_ms));
                ::send(client, c.reponse.constData(), size_t(c.reponse.size()), MSG_NOSIGNAL);
            }
            pollfd p{client, POLLIN, 0};
            if (::poll(&p, 1, 100) != 1) continue;
            char tampon[256];
            const ssize_t n = ::recv(client, tampon, sizeof tampon, 0);
            if (n <= 0) {
                ferme_par_la_sonde_ = true;
                break;
            }
            recu_.append(tampon, n);
        }
        ::close(client);
    }

    int fd_ = -1, arret_ = -1, port_ = 0;
    bool ok_ = false;
    std::thread fil_;
    std::atomic<bool> pret_{false};
    bool joint_ = false, ferme_par_la_sonde_ = false;
    QByteArray recu_;
};

// A path as a value of a D-Bus address: all but letters, digits and "-_/.\*" as %XX.
QByteArray echappe(const QByteArray& chemin) {
    return chemin.toPercentEncoding("/\\*", "~");
}

// A TCP port of 127.0.0.1 where nothing listens, held while the test runs.
class PortFerme {
  public:
    PortFerme() { fd_ = prises::tcp_local(port_); }
    ~PortFerme() {
        if (fd_ >= 0) ::close(fd_);
    }
    int port() const { return port_; }

  private:
    int fd_ = -1, port_ = 0;
};

} // namespace

Q_DECLARE_METATYPE(BusFactice::Conduite)

class TstBusSession : public QObject {
    Q_OBJECT
    QByteArray adresse_avant_, runtime_avant_;
    bool adresse_existait_ = false, runtime_existait_ = false;

  private slots:
    void init() {
        adresse_existait_ = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
        adresse_avant_ = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        runtime_existait_ = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        runtime_avant_ = qgetenv("XDG_RUNTIME_DIR");
    }
    void cleanup() {
        if (adresse_existait_)
            qputenv("DBUS_SESSION_BUS_ADDRESS", adresse_avant_);
        else
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        if (runtime_existait_)
            qputenv("XDG_RUNTIME_DIR", runtime_avant_);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }

    void adresse_gardee_quand_le_bus_repond_data() {
        // In the address, {chemin} stands for the fake bus's socket, {nom}
        // for its abstract name, {port} for its TCP port, {ferme} for a TCP
        // port where nothing listens, {nonce} for the nonce file. No address
        // (null) leaves the bus unnamed: the user's bus is the fake one.
        QTest::addColumn<QString>("modele");
        QTest::addColumn<int>("ecoute");
        QTest::addColumn<BusFactice::Conduite>("conduite");
        QTest::addColumn<int>("fin");
        // Whether the probe is to reach the fake bus.
        QTest::addColumn<bool>("joint");

        const QString chemin = QStringLiteral("unix:path={chemin},guid=00112233445566778899aabbccddeeff");
        const QString abstrait = QStringLiteral("unix:abstract={nom}");
        const QString tcp = QStringLiteral("tcp:host=127.0.0.1,port={port}");
        const QByteArray refus = "REJECTED EXTERNAL DBUS_COOKIE_SHA1 ANONYMOUS\r\n";
        const auto repond = [&](int delai_ms, const QByteArray& reponse) {
            BusFactice::Conduite c;
            c.reponse = reponse;
            c.delai_ms = delai_ms;
            return c;
        };
        BusFactice::Conduite muet, ferme;
        ferme.ferme = true;
        BusFactice::Conduite salut_sans_fin, salut_ligne;
        salut_sans_fin.salut = "220 pret";
        salut_ligne.salut = "SSH-2.0-OpenSSH_9.2p1 Debian-2\r\n";

        QTest::newRow("répond aussitôt") << chemin << int(Chemin) << repond(0, refus) << int(Gardee) << true;
        QTest::newRow("répond OK") << chemin << int(Chemin)
                                   << repond(0, "OK 00112233445566778899aabbccddeeff\r\n") << int(Gardee)
                                   << true;
        QTest::newRow("répond ERROR")
            << chemin << int(Chemin) << repond(0, "ERROR\r\n") << int(Gardee) << true;
        // As a bus on a loaded desktop does.
        QTest::newRow("répond après 250 ms")
            << chemin << int(Chemin) << repond(250, refus) << int(Gardee) << true;
        QTest::newRow("répond après 600 ms")
            << chemin << int(Chemin) << repond(600, refus) << int(Gardee) << true;
        QTest::newRow("muet") << chemin << int(Chemin) << muet << int(SansBus) << true;
        QTest::newRow("une ligne étrangère sans fin, puis muet")
            << chemin << int(Chemin) << salut_sans_fin << int(SansBus) << true;
        QTest::newRow("une ligne étrangère avec CR LF")
            << chemin << int(Chemin) << salut_ligne << int(SansBus) << true;
        QTest::newRow("une autre commande")
            << chemin << int(Chemin) << repond(0, "DATA\r\n") << int(SansBus) << true;
        QTest::newRow("OK collé") << chemin << int(Chemin) << repond(0, "OKAY\r\n") << int(SansBus) << true;
        QTest::newRow("réponse sans CR")
            << chemin << int(Chemin) << repond(0, "REJECTED EXTERNAL\n") << int(SansBus) << true;
        QTest::newRow("ligne trop longue")
            << chemin << int(Chemin) << repond(0, "REJECTED " + QByteArray(8000, 'A') + "\r\n")
            << int(SansBus) << true;
        QTest::newRow("ferme sans répondre") << chemin << int(Chemin) << ferme << int(SansBus) << true;
        QTest::newRow("rien n'écoute")
            << QStringLiteral("unix:path=/nulle/part/bus") << int(Aucune) << muet << int(Gardee) << false;
        QTest::newRow("abstrait qui répond")
            << abstrait << int(Abstrait) << repond(0, refus) << int(Gardee) << true;
        QTest::newRow("abstrait muet") << abstrait << int(Abstrait) << muet << int(SansBus) << true;

        // Unnamed: where libdbus then looks, the user's bus.
        QTest::newRow("non nommé, bus de l'utilisateur qui répond")
            << QString() << int(Chemin) << repond(0, refus) << int(Gardee) << true;
        QTest::newRow("non nommé, bus de l'utilisateur muet")
            << QString() << int(Chemin) << muet << int(SansBus) << true;
        // Else libdbus would fork a process to launch one.
        QTest::newRow("non nommé, aucun bus") << QString() << int(Aucune) << muet << int(SansBus) << false;
        // Named empty, which libdbus takes as unnamed.
        QTest::newRow("vide, bus de l'utilisateur qui répond")
            << QStringLiteral("") << int(Chemin) << repond(0, refus) << int(Gardee) << true;
        QTest::newRow("vide, bus de l'utilisateur muet")
            << QStringLiteral("") << int(Chemin) << muet << int(SansBus) << true;
        QTest::newRow("vide, aucun bus")
            << QStringLiteral("") << int(Aucune) << muet << int(SansBus) << false;

        QTest::newRow("tcp qui répond") << tcp << int(Tcp) << repond(0, refus) << int(Gardee) << true;
        QTest::newRow("tcp par le nom de l'hôte")
            << QStringLiteral("tcp:host=localhost,port={port},family=ipv4") << int(Tcp) << repond(0, refus)
            << int(Gardee) << true;
        QTest::newRow("tcp muet") << tcp << int(Tcp) << muet << int(SansBus) << true;
        QTest::newRow("tcp, rien n'écoute") << QStringLiteral("tcp:host=127.0.0.1,port={ferme}")
                                            << int(Aucune) << muet << int(Gardee) << false;
        QTest::newRow("tcp, famille inconnue") << QStringLiteral("tcp:host=127.0.0.1,port={port},family=ipv5")
                                               << int(Tcp) << muet << int(Gardee) << false;
        BusFactice::Conduite avec_nonce = repond(0, refus);
        avec_nonce.nonce = "0123456789abcdef";
        QTest::newRow("nonce-tcp qui répond")
            << QStringLiteral("nonce-tcp:host=127.0.0.1,port={port},noncefile={nonce}") << int(Tcp)
            << avec_nonce << int(Gardee) << true;
        QTest::newRow("nonce-tcp sans fichier du nonce")
            << QStringLiteral("nonce-tcp:host=127.0.0.1,port={port},noncefile={nonce}-absent") << int(Tcp)
            << muet << int(Gardee) << false;

        // libdbus would start a process: no bus.
        QTest::newRow("autolaunch") << QStringLiteral("autolaunch:") << int(Aucune) << muet << int(SansBus)
                                    << false;
        QTest::newRow("unixexec") << QStringLiteral("unixexec:path=/nulle/part/lanceur,argv1=--")
                                  << int(Aucune) << muet << int(SansBus) << false;
        QTest::newRow("rien n'écoute, puis autolaunch")
            << QStringLiteral("unix:path=/nulle/part/bus;autolaunch:") << int(Aucune) << muet << int(SansBus)
            << false;
        QTest::newRow("un bus qui répond, puis autolaunch")
            << QStringLiteral("unix:path={chemin};autolaunch:") << int(Chemin) << repond(0, refus)
            << int(Gardee) << true;

        // Entries in order, those that fail at once passed over.
        QTest::newRow("le premier sans écoute, puis un bus qui répond")
            << QStringLiteral("unix:path=/nulle/part/bus;unix:path={chemin}") << int(Chemin)
            << repond(0, refus) << int(Gardee) << true;
        QTest::newRow("le premier sans écoute, puis un bus muet")
            << QStringLiteral("unix:path=/nulle/part/bus;unix:path={chemin}") << int(Chemin) << muet
            << int(SansBus) << true;
        QTest::newRow("tcp sans écoute, puis un bus qui répond")
            << QStringLiteral("tcp:host=127.0.0.1,port={ferme};unix:path={chemin}") << int(Chemin)
            << repond(0, refus) << int(Gardee) << true;
        QTest::newRow("une entrée sans socket, puis un bus muet")
            << QStringLiteral("unix:tmpdir=/nulle/part;unix:path={chemin}") << int(Chemin) << muet
            << int(SansBus) << true;
        QTest::newRow("un transport inconnu, puis un bus muet")
            << QStringLiteral("inconnu:cle=valeur;unix:path={chemin}") << int(Chemin) << muet << int(SansBus)
            << true;
        QTest::newRow("un bus muet, puis tcp")
            << QStringLiteral("unix:path={chemin};tcp:host=127.0.0.1,port={ferme}") << int(Chemin) << muet
            << int(SansBus) << true;

        // libdbus fails at once on the whole address: left as it is.
        QTest::newRow("échappement mal formé")
            << QStringLiteral("unix:path={chemin}%zz") << int(Chemin) << muet << int(Gardee) << false;
        QTest::newRow("entrée sans deux-points")
            << QStringLiteral("unix:path={chemin};bus") << int(Chemin) << muet << int(Gardee) << false;
    }

    void adresse_gardee_quand_le_bus_repond() {
        QFETCH(QString, modele);
        QFETCH(int, ecoute);
        QFETCH(BusFactice::Conduite, conduite);
        QFETCH(int, fin);
        QFETCH(bool, joint);
        // A folder whose name D-Bus escapes.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("bus d'essai")));
        const QByteArray dossier = QFile::encodeName(dir.filePath(QStringLiteral("bus d'essai")));
        const QByteArray chemin = dossier + "/bus";
        const QByteArray nom_abstrait = "tavelo-essai-" + QByteArray::number(::getpid()) + "-" +
                                        QByteArray(QTest::currentDataTag()).toHex().left(16);
        const QByteArray fichier_nonce = dossier + "/nonce";
        if (!conduite.nonce.isEmpty()) {
            QFile f(QFile::decodeName(fichier_nonce));
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(conduite.nonce) == conduite.nonce.size());
        }
        std::unique_ptr<BusFactice> bus;
        if (ecoute != Aucune) {
            bus = std::make_unique<BusFactice>(Ecoute(ecoute), ecoute == Abstrait ? nom_abstrait : chemin);
            QVERIFY(bus->ok());
        }
        PortFerme ferme;
        QVERIFY(ferme.port() > 0);
        const bool nomme = !modele.isNull();
        const QByteArray adresse = modele.toLatin1()
                                       .replace("{chemin}", echappe(chemin))
                                       .replace("{nom}", nom_abstrait)
                                       .replace("{port}", QByteArray::number(bus ? bus->port() : 0))
                                       .replace("{ferme}", QByteArray::number(ferme.port()))
                                       .replace("{nonce}", echappe(fichier_nonce));
        if (nomme)
            qputenv("DBUS_SESSION_BUS_ADDRESS", adresse);
        else
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", dossier);

        if (bus) bus->servir(conduite);
        QElapsedTimer duree;
        duree.start();
        auto session = std::make_unique<BusSession>();
        // The probe gives up on the bus after a second; one that waited on
        // it for good would return only once the fake bus gives up, after
        // POUR_DE_BON_MS. Once it has returned, the bus is waited for no longer.
        QVERIFY2(duree.elapsed() < POUR_DE_BON_MS,
                 qPrintable(QStringLiteral("the probe returned after %1 ms").arg(duree.elapsed())));
        const bool repondu = fin == Gardee && joint;
        const auto verifier_adresse = [&] {
            if (fin == SansBus)
                QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray(BusSession::SANS_BUS));
            else if (nomme)
                QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), adresse);
            else
                QVERIFY(!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));
        };
        // Decided on return.
        verifier_adresse();
        if (QTest::currentTestFailed()) return;
        QCOMPARE(session->a_repondu(), repondu);

        if (bus) {
            bus->arreter();
            QCOMPARE(bus->joint(), joint);
            if (joint) {
                // The nonce first for nonce-tcp, then the handshake's opening, and nothing more.
                QCOMPARE(bus->recu(), conduite.nonce + OUVERTURE);
                // Nothing of the probe is left to hold the connection.
                if (!conduite.ferme) QVERIFY(bus->ferme_par_la_sonde());
            }
        }
        // Nor any process of it left unreaped.
        const pid_t enfant = ::waitpid(-1, nullptr, WNOHANG);
        const int erreur = errno;
        QCOMPARE(enfant, pid_t(-1));
        QCOMPARE(erreur, ECHILD);
        // Nothing changes the address afterwards, whatever the bus did since.
        QTest::qWait(100);
        verifier_adresse();
        if (QTest::currentTestFailed()) return;
        session.reset();
        verifier_adresse();
    }
};

QTEST_GUILESS_MAIN(TstBusSession)
#include "tst_bus_session.moc"
