#pragma once

#include <cstdint>
#include <optional>

#include "tools/server/connection.h"

namespace bxxl::practice {

// A free loopback port that takes connections. Throws std::system_error when the system gives none.
class Listener {
public:
    Listener();

    uint16_t port() const { return port_; }
    // Descriptor::None while it is not listening.
    int descriptor() const { return listening_ ? socket_.get() : Descriptor::None; }
    // While it is not listening it keeps its port, and connects are refused.
    void setListening(bool listening);
    std::optional<Connection> accept(uint16_t frameKey);

private:
    Descriptor socket_;
    uint16_t port_ = 0;
    bool listening_ = false;
};

}  // namespace bxxl::practice
