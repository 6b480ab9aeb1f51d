#pragma once
// The desktop's session bus (D-Bus) while the program starts. Qt asks it
// from the thread of the windows and waits for its answer: the
// accessibility bridge at the first window, and, as the desktop has them,
// the platform theme (GTK's own accessibility) or the input method (ibus
// through its portal) while the application is made. A bus that accepts
// connections and never answers held the start for good; with no bus at
// all, libdbus forks a process to launch one, which can hang in a process
// whose threads are at work.
//
// So the bus is probed first thing in main, while the process has one
// thread: the entries of its address are tried in libdbus's order, and the
// first that takes the connection must answer the opening of the D-Bus
// handshake, all within DELAI_MS. When it does, or when every entry fails
// at once (libdbus then fails at once too), the address stays as it is.
// Otherwise (silence, anything but a handshake reply, an address that
// would have libdbus start a process, or no bus named nor at the user's
// place) DBUS_SESSION_BUS_ADDRESS becomes SANS_BUS. That is the only
// change made to the environment, before any other thread exists; nothing
// changes it afterwards.

namespace plateforme {

class BusSession {
  public:
    // First thing in main, before any other thread and before the
    // application: returns with the verdict, within DELAI_MS.
    BusSession();
    BusSession(const BusSession&) = delete;
    BusSession& operator=(const BusSession&) = delete;

    // Whether the bus answered the probe: its address is kept.
    bool a_repondu() const { return repondu_; }

    // Where nothing can listen: connecting to it fails at once.
    static constexpr const char* SANS_BUS = "unix:path=/dev/null";

    // How long the bus has to answer: a healthy one answers in about a
    // millisecond, one on a loaded desktop in a few hundred; longer is
    // a start that the user sees wait.
    static constexpr int DELAI_MS = 1000;

  private:
    bool repondu_ = false;
};

} // namespace plateforme
