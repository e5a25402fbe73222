/*
 * Carries out the work of a socket's owner: a number passes from one object to another with None
 * left behind, and whichever object still holds it closes it in the destructor. The calls work on
 * the number held. Binding and receiving report failure through their results, while tuning
 * ignores it.
 */
#include "protocol/descriptor.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace bxxl {
namespace {

constexpr size_t ReceiveChunkSize = 16 * 1024;

void switchOn(int socket, int level, int option) {
    const int on = 1;
    setsockopt(socket, level, option, &on, sizeof on);
}

}  // namespace

Descriptor::Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, None)) {}

// The parameter already owns the new number, so after the swap its destructor closes the old one.
Descriptor& Descriptor::operator=(Descriptor other) noexcept {
    std::swap(number_, other.number_);
    return *this;
}

Descriptor::~Descriptor() {
    if (isOpen()) close(number_);
}

void Descriptor::tuneForMessages() const {
    // Reading the flags first keeps those already set; O_NONBLOCK is only added to them.
    fcntl(number_, F_SETFL, fcntl(number_, F_GETFL) | O_NONBLOCK);
    switchOn(number_, IPPROTO_TCP, TCP_NODELAY);
}

bool Descriptor::bindTo(uint32_t address, uint16_t port) const {
    // Has to precede bind(), which consults the option.
    switchOn(number_, SOL_SOCKET, SO_REUSEADDR);
    const sockaddr_in local{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(address)}};
    return bind(number_, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0;
}

ssize_t Descriptor::receiveInto(std::string& bytes) const {
    std::array<char, ReceiveChunkSize> chunk;
    const ssize_t count = recv(number_, chunk.data(), chunk.size(), 0);
    // Both 0 (the peer has closed) and -1 (an error, or nothing waiting on a non-blocking socket)
    // leave the bytes untouched.
    if (count > 0) bytes.append(chunk.data(), count);
    return count;
}

uint16_t localPort(int socket) {
    sockaddr_in local{};
    socklen_t size = sizeof local;
    return getsockname(socket, reinterpret_cast<sockaddr*>(&local), &size) == 0 ? ntohs(local.sin_port) : 0;
}

}  // namespace bxxl
