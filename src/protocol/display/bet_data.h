#pragma once

#include <array>
#include <cstdint>

namespace bxxl {

// The outcome of one throw in the dice hall.
struct BetData {
    int32_t sum = 0;
    int32_t big = 0;
    int32_t triple = 0;
    std::array<int32_t, 3> dice{};
    int64_t win = 0;
    int64_t purse = 0;  // the player's silver afterwards
};

}  // namespace bxxl
