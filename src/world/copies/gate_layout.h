#pragma once

#include <cstdint>

#include "ui/view.h"

// What the gate keepers' screen and its panel must agree on.
namespace bxxl::gates {

inline constexpr Point PlayerFrame{288, 323};
inline constexpr Point KeeperFrame{672, 323};
inline constexpr float SlotY = 98;

constexpr Point taxSlot(int32_t mapLevel) {
    return {112 + 105.0 * (mapLevel - 1), SlotY};
}

struct Fighter {
    std::string picture;
    std::string name;
    int32_t attack = 0;
    int32_t defence = 0;
};

// Fills a portrait frame, and writes attack and defence on its outer side.
void addFighter(View& view, Point frame, const Fighter& fighter);

}  // namespace bxxl::gates
