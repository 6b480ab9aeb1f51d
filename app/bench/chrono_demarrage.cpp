// Start-up benchmark: how long programs take from their start until the X
// server first exposes their main window, and until they first draw in it,
// against a bare Qt window with a menu bar (fenetre_nue, built beside this
// program). The programs are started in turn, the bare window among them, N
// times each, in an order that turns at each round, so that a machine
// slowing down weighs on all alike; for each measure it prints the median,
// the fastest and the slowest start of each program, and each median's
// ratio to the bare window's.
//
// It runs on the X server of DISPLAY, where a window manager must run. The
// main window is mapped once, at the end of start-up, in its normal state:
// openbox's default settings, which animate a window restored from the
// minimised state for some 160 ms, and a file rc.xml with
// <theme><animateIconify>no</animateIconify></theme> should give the same
// times; a build that still restores it pays the animation with the
// defaults. With a large synthetic data set, e.g.
//   build/sample/construire_donnees build/grand --synthetique 3000
//   Xvfb :60 -screen 0 1280x1024x24 & DISPLAY=:60 openbox &
//   DISPLAY=:60 build/app/bench/chrono_demarrage -n 25 build/grand "$PWD"/build/app/tavelo [other builds...]
// and again with openbox --config-file rc.xml for the animation off.
// Each program is started in the data set folder, and ended once timed; -v
// as first argument prints what the X server reports of each start.
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Horloge = std::chrono::steady_clock;

struct Mesure {
    double expose_ms = 0; // first exposure of the program's window
    double dessin_ms = 0; // the first drawing in it after that
};

// The DAMAGE extension, which reports the drawing in a window, through
// libxcb's own request layer (its library of requests may not be installed).
xcb_extension_t extension_damage = {"DAMAGE", 0};

struct RequeteVersion {
    uint8_t majeur, mineur;
    uint16_t longueur;
    uint32_t version_majeure, version_mineure;
};
struct RequeteCreation {
    uint8_t majeur, mineur;
    uint16_t longueur;
    uint32_t damage, fenetre;
    uint8_t niveau, bourrage[3];
};
// One event when the window goes from undrawn to drawn.
constexpr uint8_t DAMAGE_REPORT_NON_EMPTY = 3;

unsigned envoyer(xcb_connection_t* c, uint8_t mineur, void* requete, size_t taille, bool sans_reponse) {
    const xcb_protocol_request_t r{1, &extension_damage, mineur, uint8_t(sans_reponse)};
    iovec parties[3];
    parties[2].iov_base = requete;
    parties[2].iov_len = taille;
    return xcb_send_request(c, 0, parties + 2, &r);
}

class Chrono {
  public:
    Chrono() {
        c_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c_)) {
            std::fprintf(stderr, "no X server on DISPLAY\n");
            std::exit(2);
        }
        racine_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        pid_atome_ = atome("_NET_WM_PID");
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c_, &extension_damage);
        if (damage && damage->present) {
            // The client announces its version before any other request.
            RequeteVersion v{0, 0, 0, 1, 1};
            xcb_generic_error_t* err = nullptr;
            std::free(xcb_wait_for_reply(c_, envoyer(c_, 0, &v, sizeof v, false), &err));
            std::free(err);
            evenement_damage_ = damage->first_event;
        }
        // The windows made on the screen, each one as it comes.
        const uint32_t masque = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, racine_, XCB_CW_EVENT_MASK, &masque);
        xcb_flush(c_);
    }
    ~Chrono() { xcb_disconnect(c_); }

    std::optional<Mesure> lancer(const std::string& programme, const std::string& dossier) {
        vider();
        fenetres_.clear();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, dossier.c_str());
        // A group of its own: what it sends to its group stays there.
        posix_spawnattr_t attributs;
        posix_spawnattr_init(&attributs);
        posix_spawnattr_setflags(&attributs, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributs, 0);
        char* argv[] = {const_cast<char*>(programme.c_str()), nullptr};
        pid_t pid = 0;
        const Horloge::time_point debut = Horloge::now();
        const int err = posix_spawn(&pid, programme.c_str(), &actions, &attributs, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributs);
        if (err != 0) {
            std::fprintf(stderr, "cannot start %s: %s\n", programme.c_str(), std::strerror(err));
            return std::nullopt;
        }
        auto ms = [&](Horloge::time_point t) {
            return std::chrono::duration<double, std::milli>(t - debut).count();
        };
        std::optional<Mesure> m;
        double expose_ms = 0;
        const Horloge::time_point limite = debut + std::chrono::seconds(30);
        while (!m && Horloge::now() < limite) {
            // Where the server cannot tell the drawing, the exposure ends the start.
            if (expose_ms > 0 && !evenement_damage_) m = Mesure{expose_ms, expose_ms};
            xcb_generic_event_t* e = xcb_poll_for_event(c_);
            if (!e) {
                if (xcb_connection_has_error(c_)) break;
                pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
                ::poll(&p, 1, 100);
                int statut = 0;
                if (::waitpid(pid, &statut, WNOHANG) == pid) {
                    std::fprintf(stderr, "%s ended before showing a window\n", programme.c_str());
                    return std::nullopt;
                }
                continue;
            }
            const Horloge::time_point t = Horloge::now();
            if (bavard_) journal(e, ms(t), pid);
            switch (e->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                auto* c = reinterpret_cast<xcb_create_notify_event_t*>(e);
                if (c->parent == racine_) suivre(c->window);
                break;
            }
            case XCB_EXPOSE: {
                auto* x = reinterpret_cast<xcb_expose_event_t*>(e);
                if (expose_ms == 0 && du_programme(x->window, pid)) expose_ms = ms(t);
                break;
            }
            default:
                // DamageNotify: its drawable follows the sequence number.
                if (evenement_damage_ && (e->response_type & 0x7f) == evenement_damage_ && expose_ms > 0) {
                    uint32_t w = 0;
                    std::memcpy(&w, reinterpret_cast<const char*>(e) + 4, 4);
                    if (du_programme(w, pid)) m = Mesure{expose_ms, ms(t)};
                }
                break;
            }
            std::free(e);
        }
        // The whole group, the program under a tool (valgrind, perf) included;
        // then killed if it does not end.
        ::kill(-pid, SIGTERM);
        int statut = 0;
        for (int i = 0; i < 300 && ::waitpid(pid, &statut, WNOHANG) == 0; ++i)
            ::usleep(10000);
        ::kill(-pid, SIGKILL);
        ::waitpid(pid, &statut, 0);
        if (!m) std::fprintf(stderr, "%s showed no window\n", programme.c_str());
        return m;
    }

    bool bavard_ = false;

  private:
    void journal(xcb_generic_event_t* e, double t, pid_t pid) {
        const int type = e->response_type & 0x7f;
        xcb_window_t w = 0;
        const char* nom = nullptr;
        switch (type) {
        case XCB_CREATE_NOTIFY:
            nom = "create";
            w = reinterpret_cast<xcb_create_notify_event_t*>(e)->window;
            break;
        case XCB_MAP_NOTIFY:
            nom = "map";
            w = reinterpret_cast<xcb_map_notify_event_t*>(e)->window;
            break;
        case XCB_UNMAP_NOTIFY:
            nom = "unmap";
            w = reinterpret_cast<xcb_unmap_notify_event_t*>(e)->window;
            break;
        case XCB_EXPOSE:
            nom = "expose";
            w = reinterpret_cast<xcb_expose_event_t*>(e)->window;
            break;
        case XCB_CONFIGURE_NOTIFY:
            nom = "configure";
            w = reinterpret_cast<xcb_configure_notify_event_t*>(e)->window;
            break;
        case XCB_REPARENT_NOTIFY:
            nom = "reparent";
            w = reinterpret_cast<xcb_reparent_notify_event_t*>(e)->window;
            break;
        default:
            if (evenement_damage_ && type == evenement_damage_) {
                nom = "drawn";
                std::memcpy(&w, reinterpret_cast<const char*>(e) + 4, 4);
            }
            break;
        }
        if (nom) std::fprintf(stderr, "%8.1f %-10s %08x %s\n", t, nom, w, du_programme(w, pid) ? "*" : "");
    }

    xcb_atom_t atome(const char* nom) {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(nom)), nom), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }

    // Its exposures and mapping are reported from now on; a window the
    // window manager maps later cannot have been exposed before.
    void suivre(xcb_window_t w) {
        const uint32_t masque = XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, w, XCB_CW_EVENT_MASK, &masque);
        if (evenement_damage_) {
            // Freed with the window.
            RequeteCreation d{0, 0, 0, xcb_generate_id(c_), w, DAMAGE_REPORT_NON_EMPTY, {}};
            envoyer(c_, 1, &d, sizeof d, true);
        }
        xcb_flush(c_);
    }

    // Whether the window belongs to the program started, by the process
    // number Qt gives its windows (the window manager's frames have none):
    // one of the started process's group, which a tool started in its place
    // leaves to the program.
    bool du_programme(xcb_window_t w, pid_t pid) {
        auto i = fenetres_.find(w);
        if (i != fenetres_.end()) return i->second;
        xcb_get_property_reply_t* r = xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, w, pid_atome_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        bool sien = false;
        if (r && xcb_get_property_value_length(r) == 4)
            sien = ::getpgid(pid_t(*static_cast<const uint32_t*>(xcb_get_property_value(r)))) == pid;
        std::free(r);
        fenetres_[w] = sien;
        return sien;
    }

    void vider() {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_))
            std::free(e);
    }

    xcb_connection_t* c_ = nullptr;
    xcb_window_t racine_ = XCB_WINDOW_NONE;
    xcb_atom_t pid_atome_ = XCB_ATOM_NONE;
    uint8_t evenement_damage_ = 0;
    std::map<xcb_window_t, bool> fenetres_;
};

double mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string dossier_de(const std::string& chemin) {
    const size_t k = chemin.rfind('/');
    return k == std::string::npos ? std::string(".") : chemin.substr(0, k);
}

} // namespace

int main(int argc, char** argv) {
    int n = 15;
    std::vector<std::string> args(argv + 1, argv + argc);
    bool bavard = false;
    if (!args.empty() && args[0] == "-v") {
        bavard = true;
        args.erase(args.begin());
    }
    if (args.size() >= 2 && args[0] == "-n") {
        n = std::max(1, std::atoi(args[1].c_str()));
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: chrono_demarrage [-n N] <data set folder> <program> [<program>...]\n");
        return 2;
    }
    char soi[4096] = {};
    const ssize_t l = ::readlink("/proc/self/exe", soi, sizeof soi - 1);
    const std::string nue =
        (l > 0 ? dossier_de(std::string(soi, size_t(l))) : std::string(".")) + "/fenetre_nue";
    const std::string dossier = args[0];
    std::vector<std::string> programmes{nue};
    for (size_t i = 1; i < args.size(); ++i) {
        char* absolu = ::realpath(args[i].c_str(), nullptr);
        programmes.emplace_back(absolu ? absolu : args[i]);
        std::free(absolu);
    }

    Chrono chrono;
    chrono.bavard_ = bavard;
    // One start of each that is not counted: the files they read are in memory.
    for (const std::string& p : programmes)
        if (!chrono.lancer(p, dossier)) return 1;
    std::vector<std::vector<Mesure>> mesures(programmes.size());
    for (int tour = 0; tour < n; ++tour)
        for (size_t k = 0; k < programmes.size(); ++k) {
            const size_t i = (k + size_t(tour)) % programmes.size();
            const std::optional<Mesure> m = chrono.lancer(programmes[i], dossier);
            if (!m) return 1;
            mesures[i].push_back(*m);
            // The X server and the window manager done with the last window.
            ::usleep(100000);
        }

    // Each measure in turn: its median, fastest and slowest start, and the
    // median's ratio to the bare window's.
    const struct {
        const char* titre;
        double Mesure::*champ;
    } colonnes[] = {{"exposed", &Mesure::expose_ms}, {"drawn", &Mesure::dessin_ms}};
    std::printf("%d starts each, ms from the start to the main window exposed, then drawn\n", n);
    for (const auto& c : colonnes) {
        std::printf("%-8s %-8s %-8s %-8s %s\n", c.titre, "min", "max", "ratio", "program");
        double nue_ms = 0;
        for (size_t i = 0; i < programmes.size(); ++i) {
            std::vector<double> v;
            for (const Mesure& m : mesures[i])
                v.push_back(m.*c.champ);
            const double med = mediane(v);
            if (i == 0) nue_ms = med;
            std::printf("%-8.1f %-8.1f %-8.1f %-8.3f %s\n", med, *std::min_element(v.begin(), v.end()),
                        *std::max_element(v.begin(), v.end()), med / nue_ms, programmes[i].c_str());
        }
    }
    return 0;
}
