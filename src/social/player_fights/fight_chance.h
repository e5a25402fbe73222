#pragma once

#include <cstdint>

namespace bxxl {

// Whether a listed player may be fought, by the server's check and by the player's own blood and qi.
struct FightChance {
    static constexpr int32_t NotNow = 0, Open = 1, Refused = 2;
    static constexpr int32_t LeastBlood = 20;

    bool isOpen() const { return checked && state == Open; }
    // Closes an open chance while the player is too weak, and opens it again afterwards. A refusal stays.
    void followOwnStrength();

    bool checked = false;
    int32_t state = NotNow;
};

}  // namespace bxxl
