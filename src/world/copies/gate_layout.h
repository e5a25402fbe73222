#pragma once

#include <cstdint>

#include "ui/view.h"

// What the gate keepers' screen and its panel must agree on.
namespace bxxl::gates {

// The 170 by 220 frames have their lower left corners at (198, 213) and (581, 213).
inline constexpr Point PlayerFrame{283, 323};
inline constexpr Point KeeperFrame{666, 323};
inline constexpr float SlotY = 84;

constexpr Point taxSlot(int32_t mapLevel) {
    return {112 + 105.0 * (mapLevel - 1), SlotY};
}

struct Fighter {
    std::string picture;
    std::string name;
    int32_t attack = 0;
    int32_t defence = 0;
};

// Fills the player's portrait frame, and writes attack and defence to its left.
void addFighter(View& view, Point frame, const Fighter& fighter);

}  // namespace bxxl::gates
