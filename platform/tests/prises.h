#pragma once
// Sockets of the test's own, where its fake servers listen, and the
// eventfd that tells a server's thread to stop.
#include <QByteArray>
#include <QtGlobal>

#include <cerrno>
#include <cstddef>
#include <cstring>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace prises {

// A stream socket bound to 127.0.0.1, on a port the system picks, which
// goes to port; -1 when that fails. options: SOCK_NONBLOCK, say.
inline int tcp_local(int& port, int options = 0) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | options, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t l = sizeof a;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&a), l) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &l) == 0) {
        port = ntohs(a.sin_port);
        return fd;
    }
    if (fd >= 0) ::close(fd);
    return -1;
}

// A stream socket bound to the Unix socket at the path nom, or at the
// abstract name nom; -1 when that fails.
inline int unix_local(const QByteArray& nom, bool abstrait = false, int options = 0) {
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    // An abstract name starts with a NUL byte.
    const size_t debut = abstrait ? 1 : 0;
    if (debut + size_t(nom.size()) >= sizeof a.sun_path) return -1;
    std::memcpy(a.sun_path + debut, nom.constData(), size_t(nom.size()));
    const socklen_t l = socklen_t(offsetof(sockaddr_un, sun_path) + debut + size_t(nom.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | options, 0);
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&a), l) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

// Wakes what polls the eventfd arret: adding one to its count does not fail.
inline void signaler(int arret) {
    const quint64 un = 1;
    while (::write(arret, &un, sizeof un) < 0 && errno == EINTR) {
    }
}

} // namespace prises
