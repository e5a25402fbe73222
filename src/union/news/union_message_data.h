#pragma once

#include <cstdint>
#include <string>

namespace bxxl {

// A line of the union's news. Its fields are in wire order.
struct UnionMessageData {
    int32_t messageId = 0;
    int32_t carried = 0;  // no screen shows it
    int32_t senderId = 0;
    std::string headKey;
    std::string senderName;
    std::string text;
    std::string time;
};

}  // namespace bxxl
