#pragma once

#include <cstdint>
#include <string>

namespace bxxl {

// A game server as the server screen shows it.
struct SectionData {
    int32_t serverId = 0;
    std::string host;
    int32_t port = 0;
    std::string name;
};

}  // namespace bxxl
