#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <utility>

namespace bxxl {

// Owns a socket's descriptor, and has the few system calls that both ends of the line make.
class Descriptor {
public:
    static constexpr int None = -1;

    explicit Descriptor(int number = None) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept;
    Descriptor& operator=(Descriptor other) noexcept;
    ~Descriptor();

    int get() const { return number_; }
    bool isOpen() const { return number_ != None; }
    // Lets go of the number without closing it.
    int release() { return std::exchange(number_, None); }

    // Never blocks, and sends small messages at once.
    void tuneForMessages() const;
    // The IPv4 address is in host order. Port 0 asks for any free one.
    bool bindTo(uint32_t address, uint16_t port) const;
    // Appends what one recv() gives, and returns as recv() does.
    ssize_t receiveInto(std::string& bytes) const;

private:
    int number_;
};

// 0 when the socket has none.
uint16_t localPort(int socket);

}  // namespace bxxl
