#include "bus_session.h"

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace plateforme {

namespace {

constexpr const char* VARIABLE = "DBUS_SESSION_BUS_ADDRESS";

// What the probe makes of the address, one byte on the pipe from the child.
enum Verdict : char {
    // The entry that took the connection answered the handshake.
    REPOND = 'R',
    // Every entry failed at once, as they do in libdbus.
    AUCUN = 'A',
    // The entry that took the connection gave no answer.
    MUET = 'M',
    // libdbus would start a process: autolaunch:, unixexec:.
    LANCEUR = 'L',
};

// An entry of the address, ready for the child to try.
struct Entree {
    enum Sorte { Unix, Tcp, Lanceur } sorte = Unix;
    sockaddr_un socket_unix{};
    socklen_t longueur = 0;
    std::string hote, port;
    int famille = AF_UNSPEC;
    // nonce-tcp: the file whose first 16 bytes go before the handshake.
    bool avec_nonce = false;
    std::string fichier_nonce;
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

using Cles = std::vector<std::pair<std::string, std::string>>;

// The value of a key as libdbus takes it, the first given; null without.
const std::string* valeur(const Cles& cles, std::string_view cle) {
    for (const auto& [c, v] : cles)
        if (c == cle) return &v;
    return nullptr;
}

// The entries of an address in the order libdbus tries them, less those
// it fails on at once; false when the address is malformed, which libdbus
// refuses whole.
bool lire_adresse(std::string_view adresse, std::vector<Entree>& entrees) {
    while (!adresse.empty()) {
        const size_t fin = std::min(adresse.find(';'), adresse.size());
        const std::string_view entree = adresse.substr(0, fin);
        adresse.remove_prefix(std::min(fin + 1, adresse.size()));
        const size_t deux_points = entree.find(':');
        if (deux_points == std::string_view::npos) return false;
        const std::string_view transport = entree.substr(0, deux_points);
        std::string_view reste = entree.substr(deux_points + 1);
        Cles cles;
        while (!reste.empty()) {
            const size_t virgule = std::min(reste.find(','), reste.size());
            const std::string_view paire = reste.substr(0, virgule);
            reste.remove_prefix(std::min(virgule + 1, reste.size()));
            const size_t egal = paire.find('=');
            std::string v;
            if (egal == std::string_view::npos || egal == 0 || egal + 1 == paire.size() ||
                !decoder(paire.substr(egal + 1), v))
                return false;
            // libdbus reads values as C strings.
            v.resize(std::strlen(v.c_str()));
            cles.emplace_back(std::string(paire.substr(0, egal)), std::move(v));
        }

        Entree e;
        if (transport == "unix") {
            const std::string* chemin = valeur(cles, "path");
            const std::string* abstrait = valeur(cles, "abstract");
            // tmpdir= is only for listening; one socket, named once, for connecting.
            if (valeur(cles, "tmpdir") || !chemin == !abstrait) continue;
            const std::string& nom = chemin ? *chemin : *abstrait;
            // An abstract name starts with a NUL byte.
            const size_t debut = abstrait ? 1 : 0;
            if (debut + nom.size() >= sizeof e.socket_unix.sun_path) continue;
            e.socket_unix.sun_family = AF_UNIX;
            std::memcpy(e.socket_unix.sun_path + debut, nom.data(), nom.size());
            e.longueur = socklen_t(offsetof(sockaddr_un, sun_path) + debut + nom.size());
        } else if (transport == "tcp" || transport == "nonce-tcp") {
            e.sorte = Entree::Tcp;
            e.avec_nonce = transport == "nonce-tcp";
            const std::string* port = valeur(cles, "port");
            const std::string* fichier_nonce = valeur(cles, "noncefile");
            if (!port || e.avec_nonce != (fichier_nonce != nullptr)) continue;
            e.port = *port;
            if (fichier_nonce) e.fichier_nonce = *fichier_nonce;
            const std::string* hote = valeur(cles, "host");
            e.hote = hote ? *hote : "localhost";
            if (const std::string* famille = valeur(cles, "family")) {
                if (*famille == "ipv4")
                    e.famille = AF_INET;
                else if (*famille == "ipv6")
                    e.famille = AF_INET6;
                else
                    continue;
            }
        } else if (transport == "autolaunch" || (transport == "unixexec" && valeur(cles, "path"))) {
            e.sorte = Entree::Lanceur;
        } else {
            // A transport libdbus does not connect to.
            continue;
        }
        entrees.push_back(std::move(e));
    }
    return true;
}

// What follows runs in the child of the probe.

bool envoyer(int s, const char* octets, size_t n) {
    while (n > 0) {
        const ssize_t k = ::send(s, octets, n, MSG_NOSIGNAL);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        octets += k;
        n -= size_t(k);
    }
    return true;
}

// A connection to the entry as libdbus makes it, the nonce sent for
// nonce-tcp; -1 when it fails at once.
int connecter(const Entree& e) {
    if (e.sorte == Entree::Unix) {
        const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (s >= 0 && ::connect(s, reinterpret_cast<const sockaddr*>(&e.socket_unix), e.longueur) == 0)
            return s;
        if (s >= 0) ::close(s);
        return -1;
    }
    // The file's first 16 bytes, sent first; libdbus fails at once on a
    // missing or empty file.
    char nonce[16] = {};
    if (e.avec_nonce) {
        size_t lu = 0;
        const int f = ::open(e.fichier_nonce.c_str(), O_RDONLY | O_CLOEXEC);
        while (f >= 0 && lu < sizeof nonce) {
            const ssize_t k = ::read(f, nonce + lu, sizeof nonce - lu);
            if (k < 0 && errno == EINTR) continue;
            if (k <= 0) break;
            lu += size_t(k);
        }
        if (f >= 0) ::close(f);
        if (lu == 0) return -1;
    }
    addrinfo indications{};
    indications.ai_family = e.famille;
    indications.ai_socktype = SOCK_STREAM;
    indications.ai_protocol = IPPROTO_TCP;
    indications.ai_flags = AI_ADDRCONFIG;
    addrinfo* adresses = nullptr;
    if (::getaddrinfo(e.hote.c_str(), e.port.c_str(), &indications, &adresses) != 0) return -1;
    int s = -1;
    for (const addrinfo* a = adresses; a && s < 0; a = a->ai_next) {
        s = ::socket(a->ai_family, SOCK_STREAM | SOCK_CLOEXEC, a->ai_protocol);
        if (s >= 0 && ::connect(s, a->ai_addr, a->ai_addrlen) != 0) {
            ::close(s);
            s = -1;
        }
    }
    ::freeaddrinfo(adresses);
    if (s >= 0 && e.avec_nonce && !envoyer(s, nonce, sizeof nonce)) {
        ::close(s);
        return -1;
    }
    return s;
}

// Whether the bus replies to the opening of the handshake, which it does
// at once, if only to refuse it: a line "OK …", "REJECTED …" or
// "ERROR …" that ends in CR LF.
bool repond(int s) {
    static const char ouverture[] = {'\0', 'A', 'U', 'T', 'H', '\r', '\n'};
    if (!envoyer(s, ouverture, sizeof ouverture)) return false;
    // Far longer than any reply of a bus.
    char ligne[1024];
    size_t n = 0;
    while (n < sizeof ligne) {
        const ssize_t k = ::recv(s, ligne + n, sizeof ligne - n, 0);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        const char* lf = static_cast<const char*>(std::memchr(ligne + n, '\n', size_t(k)));
        n += size_t(k);
        if (!lf) continue;
        if (lf == ligne || lf[-1] != '\r') return false;
        const std::string_view l(ligne, size_t(lf - ligne) - 1);
        for (const std::string_view commande : {"OK", "REJECTED", "ERROR"})
            if (l.substr(0, commande.size()) == commande &&
                (l.size() == commande.size() || l[commande.size()] == ' '))
                return true;
        return false;
    }
    return false;
}

Verdict sonder(const std::vector<Entree>& entrees) {
    for (const Entree& e : entrees) {
        if (e.sorte == Entree::Lanceur) return LANCEUR;
        const int s = connecter(e);
        // libdbus goes on to the next entry.
        if (s < 0) continue;
        // libdbus keeps this one, whatever it answers.
        return repond(s) ? REPOND : MUET;
    }
    return AUCUN;
}

// The probe runs in a child process: neither getaddrinfo nor a blocking
// connect can be bounded in time in this one. The child is killed past the
// deadline, and its silence is the verdict.
Verdict sonder_a_part(const std::vector<Entree>& entrees) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(BusSession::DELAI_MS);
    int tube[2];
    if (::pipe2(tube, O_CLOEXEC) != 0) return MUET;
    // First thing in main, the process has one thread: fork is sound, and
    // the child, a consistent copy with no lock held by another thread,
    // may call getaddrinfo as well as what is safe in any child.
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        ::close(tube[0]);
        const char v = sonder(entrees);
        if (::write(tube[1], &v, 1) != 1) ::_exit(1);
        ::_exit(0);
    }
    ::close(tube[1]);
    char v = MUET;
    if (enfant > 0) {
        for (;;) {
            const auto reste =
                std::chrono::ceil<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now()).count();
            pollfd p{tube[0], POLLIN, 0};
            const int r = ::poll(&p, 1, int(std::max<decltype(reste)>(reste, 0)));
            if (r < 0 && errno == EINTR) continue;
            // A child that ended without a word (the pipe closed) gave no
            // answer; one that said its verdict ends at once.
            if (r > 0 && ::read(tube[0], &v, 1) != 1) v = MUET;
            if (r <= 0) ::kill(enfant, SIGKILL);
            break;
        }
        while (::waitpid(enfant, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    ::close(tube[0]);
    return Verdict(v);
}

} // namespace

BusSession::BusSession() {
    std::string adresse;
    // libdbus takes an empty address as none.
    if (const char* nommee = std::getenv(VARIABLE); nommee && *nommee) {
        adresse = nommee;
    } else {
        // Where libdbus looks when no bus is named: the user's bus, ...
        const char* dossier = std::getenv("XDG_RUNTIME_DIR");
        const std::string chemin = std::string(dossier ? dossier : "") + "/bus";
        struct stat st {};
        if (!dossier || !*dossier || ::stat(chemin.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode) ||
            st.st_uid != ::getuid()) {
            // ... and then a bus it forks a process to launch.
            qputenv(VARIABLE, SANS_BUS);
            return;
        }
        adresse = "unix:path=" + encoder(chemin);
    }
    std::vector<Entree> entrees;
    // A malformed address, or one without an entry to try, fails at once
    // in libdbus: left as it is.
    if (!lire_adresse(adresse, entrees) || entrees.empty()) return;
    const Verdict v = entrees.front().sorte == Entree::Lanceur ? LANCEUR : sonder_a_part(entrees);
    repondu_ = v == REPOND;
    if (v == MUET || v == LANCEUR) qputenv(VARIABLE, SANS_BUS);
}

} // namespace plateforme
