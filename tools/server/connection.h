#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/descriptor.h"

namespace bxxl::practice {

// The server's end of one line. It never blocks: what cannot go out yet waits for the next flush.
class Connection {
public:
    Connection(Descriptor socket, uint16_t peerPort, uint16_t frameKey);

    // The messages whose frames have arrived whole.
    std::vector<std::string> receive();
    void sendMessage(std::string_view message);
    // As they are, with no frame around them.
    void sendBytes(std::string_view bytes);
    void flush(size_t maxBytes);
    // Closes once what waits has gone out.
    void hangUp() { hungUp_ = true; }

    bool isOpen() const { return !hungUp_; }
    bool isFinished() const { return hungUp_ && outgoing_.empty(); }
    bool hasOutput() const { return !outgoing_.empty(); }
    int descriptor() const { return socket_.get(); }
    uint16_t peerPort() const { return peerPort_; }
    uint64_t bytesReceived() const { return bytesReceived_; }
    // Those that still wait count too.
    uint64_t bytesSent() const { return bytesSent_; }

private:
    Descriptor socket_;
    uint16_t peerPort_;
    uint16_t frameKey_;
    std::string incoming_;
    std::string outgoing_;
    uint64_t bytesReceived_ = 0;
    uint64_t bytesSent_ = 0;
    bool hungUp_ = false;
};

}  // namespace bxxl::practice
