#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/geometry.h"

namespace bxxl {

struct BetData;

// One of the areas of the dice table that silver can be laid on.
struct BsCoin {
    int32_t point;  // the sum that it names; 0 for big and small
    bool big;
    bool triple;
    int32_t odds;
    engine::Rect area;
    int64_t stake = 0;

    bool isBigOrSmall() const { return point == 0; }
    // A sum does not pay on a triple, though it lights up.
    bool pays(const BetData& roll) const;
    bool lightsUp(const BetData& roll) const;
};

using BetAreas = std::array<BsCoin, 22>;

// The table with nothing laid on it.
BetAreas emptyTable();
int64_t winnings(const BetAreas& table, const BetData& roll);

inline constexpr std::array<int64_t, 6> ChipValues{10'000, 100'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000};

// The picture of the largest chip that the amount reaches.
std::string chipPicture(int64_t amount);

}  // namespace bxxl
