/*
 * Opens a non-blocking loopback socket and hands out one Connection per waiting connect; the port
 * found first is kept through every later switch.
 */
#include "tools/server/listener.h"

#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <system_error>

namespace bxxl::practice {

Listener::Listener() {
    setListening(true);
}

void Listener::setListening(bool listening) {
    if (listening == listening_) return;
    listening_ = listening;
    socket_ = Descriptor(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    // port_ is 0 at first, so the system picks one; later binds reuse it.
    if (!socket_.bindTo(INADDR_LOOPBACK, port_) || (listening && listen(socket_.get(), SOMAXCONN) != 0)) {
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    }
    port_ = localPort(socket_.get());
}

std::optional<Connection> Listener::accept(uint16_t frameKey) {
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    const int accepted = accept4(socket_.get(), reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC);
    // Nobody waiting also ends here at once, which stops the caller's accept loop.
    if (accepted < 0) return std::nullopt;
    return Connection(Descriptor(accepted), ntohs(peer.sin_port), frameKey);
}

}  // namespace bxxl::practice
