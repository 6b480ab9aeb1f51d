// The session bus while the program starts: its address is withheld until
// the bus has answered, given back as it was the moment it answers, and a
// bus that never answers is never given, nor waited for.
#include "bus_session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <cstddef>
#include <cstring>
#include <memory>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using plateforme::BusSession;

namespace {

// What the socket does with the program's connection.
enum Bus { Repond, Muet, Ferme, Aucun };
// What the address is at the end.
enum Fin { Rendue, SansBus, Inchangee };

// A Unix socket that listens as a bus would, and answers only when the test says so.
class Ecoute {
  public:
    Ecoute(const QByteArray& nom, bool abstrait) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        const int debut = abstrait ? 1 : 0;
        std::memcpy(a.sun_path + debut, nom.constData(), size_t(nom.size()));
        const socklen_t l = socklen_t(offsetof(sockaddr_un, sun_path) + debut + nom.size());
        ok_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&a), l) == 0 && ::listen(fd_, 8) == 0;
    }
    ~Ecoute() {
        if (client_ >= 0) ::close(client_);
        if (fd_ >= 0) ::close(fd_);
    }
    bool ok() const { return ok_; }
    // Whether a connection waits to be taken, within delai_ms.
    bool en_attente(int delai_ms) const {
        pollfd p{fd_, POLLIN, 0};
        return ::poll(&p, 1, delai_ms) == 1;
    }
    // Takes the connection that waits; false when none comes within 5 s.
    bool accepter() {
        if (!en_attente(5000)) return false;
        client_ = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        return client_ >= 0;
    }
    // What the client sent first, up to n bytes, within 5 s.
    QByteArray lire(int n) {
        QByteArray lu;
        QElapsedTimer t;
        t.start();
        while (lu.size() < n && t.elapsed() < 5000) {
            pollfd p{client_, POLLIN, 0};
            if (::poll(&p, 1, 100) != 1) continue;
            char tampon[64];
            const ssize_t k = ::recv(client_, tampon, size_t(qMin<int>(n - int(lu.size()), 64)), 0);
            if (k <= 0) break;
            lu.append(tampon, k);
        }
        return lu;
    }
    bool ecrire(const QByteArray& o) {
        return ::send(client_, o.constData(), size_t(o.size()), MSG_NOSIGNAL) == o.size();
    }
    void fermer() {
        ::close(client_);
        client_ = -1;
    }

  private:
    int fd_ = -1;
    int client_ = -1;
    bool ok_ = false;
};

// A path as a value of a D-Bus address: all but letters, digits and "-_/.\*" as %XX.
QByteArray echappe(const QByteArray& chemin) {
    return chemin.toPercentEncoding("/\\*", "~");
}

} // namespace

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

    void adresse_donnee_quand_le_bus_repond_data() {
        // In the address, {chemin} stands for the socket's path, {nom} for its abstract name.
        QTest::addColumn<QString>("modele");
        QTest::addColumn<int>("bus");
        QTest::addColumn<bool>("abstrait");
        QTest::addColumn<int>("fin");
        const QString avec_guid = QStringLiteral("unix:path={chemin},guid=00112233445566778899aabbccddeeff");
        const QString liste = QStringLiteral("unix:path=/nulle/part/bus;unix:path={chemin}");
        QTest::newRow("bus qui répond") << avec_guid << int(Repond) << false << int(Rendue);
        QTest::newRow("bus muet") << avec_guid << int(Muet) << false << int(SansBus);
        QTest::newRow("bus qui ferme sans répondre") << avec_guid << int(Ferme) << false << int(Rendue);
        QTest::newRow("abstrait qui répond")
            << QStringLiteral("unix:abstract={nom}") << int(Repond) << true << int(Rendue);
        QTest::newRow("abstrait muet")
            << QStringLiteral("unix:abstract={nom}") << int(Muet) << true << int(SansBus);
        QTest::newRow("le premier sans écoute, puis un bus qui répond")
            << liste << int(Repond) << false << int(Rendue);
        QTest::newRow("le premier sans écoute, puis un bus muet")
            << liste << int(Muet) << false << int(SansBus);
        QTest::newRow("une entrée sans socket, puis un bus muet")
            << QStringLiteral("unix:tmpdir=/tmp;unix:path={chemin}") << int(Muet) << false << int(SansBus);
        QTest::newRow("rien n'écoute")
            << QStringLiteral("unix:path=/nulle/part/bus") << int(Aucun) << false << int(Rendue);
        QTest::newRow("non nommé, bus de l'utilisateur qui répond")
            << QString() << int(Repond) << false << int(Rendue);
        QTest::newRow("non nommé, bus de l'utilisateur muet")
            << QString() << int(Muet) << false << int(SansBus);
        QTest::newRow("non nommé, aucun bus") << QString() << int(Aucun) << false << int(SansBus);
        // What the probe does not know is left to libdbus as it is.
        QTest::newRow("autre transport")
            << QStringLiteral("tcp:host=127.0.0.1,port=9") << int(Aucun) << false << int(Inchangee);
        QTest::newRow("un bus muet, puis un autre transport")
            << QStringLiteral("unix:path={chemin};tcp:host=127.0.0.1,port=9") << int(Muet) << false
            << int(Inchangee);
        QTest::newRow("échappement mal formé")
            << QStringLiteral("unix:path={chemin}%zz") << int(Muet) << false << int(Inchangee);
    }

    void adresse_donnee_quand_le_bus_repond() {
        QFETCH(QString, modele);
        QFETCH(int, bus);
        QFETCH(bool, abstrait);
        QFETCH(int, fin);
        // A folder whose name D-Bus escapes.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("bus d'essai")));
        const QByteArray dossier = QFile::encodeName(dir.filePath(QStringLiteral("bus d'essai")));
        const QByteArray chemin = dossier + "/bus";
        const QByteArray abstrait_nom = "tavelo-essai-" + QByteArray::number(::getpid()) + "-" +
                                        QByteArray(QTest::currentDataTag()).toHex().left(16);
        std::unique_ptr<Ecoute> ecoute;
        if (bus != Aucun) {
            ecoute = std::make_unique<Ecoute>(abstrait ? abstrait_nom : chemin, abstrait);
            QVERIFY(ecoute->ok());
        }
        const bool nomme = !modele.isEmpty();
        const QByteArray adresse =
            nomme ? modele.toLatin1().replace("{chemin}", echappe(chemin)).replace("{nom}", abstrait_nom)
                  : "unix:path=" + echappe(chemin);
        if (nomme)
            qputenv("DBUS_SESSION_BUS_ADDRESS", adresse);
        else
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", dossier);

        auto session = std::make_unique<BusSession>();
        // Before the bus has answered, the address is not there.
        if (fin == Inchangee) {
            QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), adresse);
        } else if (bus != Aucun) {
            QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray(BusSession::SANS_BUS));
            QVERIFY(!session->a_repondu());
        }
        switch (Bus(bus)) {
        case Repond:
            QVERIFY(ecoute->accepter());
            // The opening of the D-Bus handshake: a NUL byte, then the AUTH command.
            QCOMPARE(ecoute->lire(7), QByteArray("\0AUTH\r\n", 7));
            QVERIFY(ecoute->ecrire("REJECTED EXTERNAL\r\n"));
            QTRY_VERIFY(session->a_repondu());
            break;
        case Ferme:
            QVERIFY(ecoute->accepter());
            ecoute->fermer();
            QTRY_VERIFY(session->a_repondu());
            break;
        case Muet:
            // Only what the probe knows connects to the socket.
            QCOMPARE(ecoute->en_attente(fin == Inchangee ? 300 : 5000), fin != Inchangee);
            QTest::qWait(300);
            QVERIFY(!session->a_repondu());
            break;
        case Aucun:
            if (fin == Rendue) QTRY_VERIFY(session->a_repondu());
            QTest::qWait(100);
            break;
        }
        const QByteArray attendue = fin == SansBus ? QByteArray(BusSession::SANS_BUS) : adresse;
        QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), attendue);

        // Ending the probe never waits for the bus.
        QElapsedTimer duree;
        duree.start();
        session.reset();
        QVERIFY2(duree.elapsed() < 1000, qPrintable(QStringLiteral("%1 ms").arg(duree.elapsed())));
        QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), attendue);
    }
};

QTEST_GUILESS_MAIN(TstBusSession)
#include "tst_bus_session.moc"
