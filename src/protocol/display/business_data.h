#pragma once

#include <cstdint>
#include <string>

namespace bxxl {

namespace BusinessKind {
inline constexpr int32_t Estate = 1, ProtectionFee = 2;
}

// A card of the business screen.
struct BusinessDate {
    int32_t index = 0;
    int32_t kind = 0;  // a BusinessKind
    std::string name;
    int32_t businessId = 0;
    int32_t ownerId = 0;
    int32_t unlockLevel = 0;
    int32_t count = 0;
    int64_t price = 0;  // of one more unit
    int64_t sellValue = 0;
    int64_t income = 0;  // of one unit: per hour for an estate, per period for a protection fee
    std::string picturePath;
    bool unlocked = true;
};

// A protection-fee card, the player's own or another player's.
struct ProtectBusinessDate : BusinessDate {
    int32_t periodPoints = 0;
    int32_t pointsThreshold = 0;  // a period earns points only while more units than this are owned
    int32_t periods = 0;          // completed so far
    int64_t serverCollectable = 0;
    int32_t points = 0;  // waiting to be collected with the silver
    int32_t periodMinutes = 0;
    int64_t periodYield = 0;  // count times income
    int32_t secondsLeft = 0;
    int64_t collectable = 0;  // as shown: the countdown adds to it between answers
};

// A business of another player.
struct FirendBusinessData {
    int32_t ownerId = 0;
    int32_t businessId = 0;
    int32_t kind = 0;  // a BusinessKind
    int32_t count = 0;
    int32_t periods = 0;
    int64_t collectable = 0;
    int32_t points = 0;
    int64_t price = 0;
    int64_t sellValue = 0;
    int32_t secondsLeft = 0;
};

}  // namespace bxxl
