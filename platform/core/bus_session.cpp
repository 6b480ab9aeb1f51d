#include "bus_session.h"

#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace plateforme {

namespace {

constexpr const char* VARIABLE = "DBUS_SESSION_BUS_ADDRESS";

struct Point {
    sockaddr_un adresse{};
    socklen_t longueur = 0;
};

int chiffre_hexa(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A value of a D-Bus address, its %XX escapes decoded; false when one is malformed.
bool decoder(std::string_view v, std::string& sortie) {
    sortie.clear();
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] != '%') {
            sortie += v[i];
            continue;
        }
        if (i + 2 >= v.size()) return false;
        const int h = chiffre_hexa(v[i + 1]), l = chiffre_hexa(v[i + 2]);
        if (h < 0 || l < 0) return false;
        sortie += char(h * 16 + l);
        i += 2;
    }
    return true;
}

// A path as a value of a D-Bus address, as libdbus writes it.
std::string encoder(std::string_view v) {
    std::string sortie;
    for (const char c : v) {
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
            std::strchr("-_/.\\*", c)) {
            sortie += c;
        } else {
            static const char hexa[] = "0123456789abcdef";
            sortie += '%';
            sortie += hexa[(unsigned char)c >> 4];
            sortie += hexa[(unsigned char)c & 15];
        }
    }
    return sortie;
}

// The sockets an address names, in the order libdbus tries them: false
// when one of its entries has a transport other than a Unix socket.
bool points(std::string_view adresse, std::vector<Point>& sortie) {
    while (!adresse.empty()) {
        const size_t fin = std::min(adresse.find(';'), adresse.size());
        const std::string_view entree = adresse.substr(0, fin);
        adresse.remove_prefix(std::min(fin + 1, adresse.size()));
        if (entree.empty()) continue;
        const size_t deux_points = entree.find(':');
        if (deux_points == std::string_view::npos || entree.substr(0, deux_points) != "unix") return false;
        std::string_view cles = entree.substr(deux_points + 1);
        Point p;
        p.adresse.sun_family = AF_UNIX;
        while (!cles.empty()) {
            const size_t virgule = std::min(cles.find(','), cles.size());
            const std::string_view cle_valeur = cles.substr(0, virgule);
            cles.remove_prefix(std::min(virgule + 1, cles.size()));
            const size_t egal = cle_valeur.find('=');
            if (egal == std::string_view::npos) return false;
            const std::string_view cle = cle_valeur.substr(0, egal);
            if (cle != "path" && cle != "abstract") continue;
            std::string valeur;
            // A byte for the leading NUL of an abstract name, and one for the end.
            if (!decoder(cle_valeur.substr(egal + 1), valeur) ||
                valeur.size() + 2 > sizeof p.adresse.sun_path)
                return false;
            const size_t debut = cle == "abstract" ? 1 : 0;
            std::memcpy(p.adresse.sun_path + debut, valeur.data(), valeur.size());
            p.longueur = socklen_t(offsetof(sockaddr_un, sun_path) + debut + valeur.size() + (debut ? 0 : 1));
        }
        // An entry without a socket fails at once in libdbus too, which goes on to the next.
        if (p.longueur) sortie.push_back(p);
    }
    return true;
}

} // namespace

struct BusSession::Sonde {
    std::string adresse;
    int reveil = -1;
    std::atomic<bool> repondu{false};
    std::thread fil;

    void rendre() {
        qputenv(VARIABLE, QByteArray(adresse.data(), qsizetype(adresse.size())));
        repondu = true;
    }

    void sonder(const std::vector<Point>& points) {
        int s = -1;
        for (const Point& p : points) {
            s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (s < 0) break;
            if (::connect(s, reinterpret_cast<const sockaddr*>(&p.adresse), p.longueur) == 0) break;
            // A bus whose queue of connections is full does not answer:
            // libdbus would wait for it to take one.
            const bool plein = errno == EAGAIN;
            ::close(s);
            s = -1;
            if (plein) return;
        }
        if (s < 0) {
            // Nothing listens there: libdbus fails at once as well.
            rendre();
            return;
        }
        // The opening of the D-Bus handshake, which a bus answers at once,
        // if only to refuse it.
        static const char question[] = {'\0', 'A', 'U', 'T', 'H', '\r', '\n'};
        if (::send(s, question, sizeof question, MSG_NOSIGNAL) == ssize_t(sizeof question)) {
            pollfd f[2] = {{s, POLLIN, 0}, {reveil, POLLIN, 0}};
            while (::poll(f, 2, -1) < 0 && errno == EINTR) {
            }
            // An answer, or the connection closed, which libdbus would
            // also see at once.
            if (f[0].revents) rendre();
        } else {
            rendre();
        }
        ::close(s);
    }
};

BusSession::BusSession() {
    std::string adresse = qgetenv(VARIABLE).toStdString();
    if (adresse.empty()) {
        // Where libdbus looks when no bus is named: the user's bus, ...
        const QByteArray dossier = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray chemin = dossier + "/bus";
        struct stat st {};
        if (!dossier.isEmpty() && ::stat(chemin.constData(), &st) == 0 && S_ISSOCK(st.st_mode) &&
            st.st_uid == ::getuid()) {
            adresse = "unix:path=" + encoder(chemin.toStdString());
        } else {
            // ... and then a bus it forks a process to launch.
            qputenv(VARIABLE, SANS_BUS);
            return;
        }
    }
    std::vector<Point> p;
    // An address of another kind is left to libdbus.
    if (!points(adresse, p)) return;
    auto sonde = std::make_unique<Sonde>();
    sonde->adresse = adresse;
    sonde->reveil = ::eventfd(0, EFD_CLOEXEC);
    if (sonde->reveil < 0) return;
    qputenv(VARIABLE, SANS_BUS);
    sonde->fil = std::thread([s = sonde.get(), p = std::move(p)] { s->sonder(p); });
    sonde_ = std::move(sonde);
}

BusSession::~BusSession() {
    if (!sonde_) return;
    // Adding one to an eventfd's count does not fail.
    const quint64 un = 1;
    while (::write(sonde_->reveil, &un, sizeof un) < 0 && errno == EINTR) {
    }
    sonde_->fil.join();
    ::close(sonde_->reveil);
}

bool BusSession::a_repondu() const {
    return sonde_ && sonde_->repondu;
}

} // namespace plateforme
