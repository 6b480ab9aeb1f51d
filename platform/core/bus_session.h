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
// So the process does not see the bus until the bus has answered a probe
// made in a thread of its own: until then DBUS_SESSION_BUS_ADDRESS names a
// place where connecting fails at once, and the moment the bus answers the
// address is given back as it was. libdbus keeps the address it read
// first: what asked before the answer goes without the bus for the run.
// With no bus named, the address that fails at once stays.
#include <QByteArray>

#include <memory>

namespace plateforme {

class BusSession {
  public:
    // First thing in main, before any other thread and before the
    // application.
    BusSession();
    // Ends the probe at once.
    ~BusSession();
    BusSession(const BusSession&) = delete;
    BusSession& operator=(const BusSession&) = delete;

    // Whether the bus has answered and its address is given back.
    bool a_repondu() const;

    // Where nothing can listen: connecting to it fails at once.
    static constexpr const char* SANS_BUS = "unix:path=/dev/null";

  private:
    struct Sonde;
    std::unique_ptr<Sonde> sonde_;
};

} // namespace plateforme
