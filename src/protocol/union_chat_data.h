#pragma once

#include <cstdint>
#include <string>

namespace bxxl {

// A line of the union's chat. Its fields are in wire order.
struct UnionChatData {
    int32_t lineId = 0;
    int32_t carried = 0;  // no screen shows it
    int32_t senderId = 0;
    std::string headKey;
    std::string senderName;
    std::string text;
    std::string time;
};

}  // namespace bxxl
