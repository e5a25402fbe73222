#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace bxxl {

namespace WeaponType {
inline constexpr int32_t Attack = 1, Defence = 2, Beast = 3;
}

// A weapon as cards and popups show it: its row of the weapon table joined with the player's counts.
struct WeaponData {
    static constexpr int32_t CopyPlace = 99;  // found in a copy dungeon, not in a city's shop

    std::string code;
    int32_t ordering = 0;  // breaks ties between equal grades
    int32_t type = 0;      // a WeaponType
    int32_t listIndex = 0;
    int32_t unlockThreshold = 0;  // fighting power on the weapon screen, a level elsewhere
    int32_t equipped = 0;
    int32_t owned = 0;
    int32_t grade = 0;
    int32_t place = 0;  // 1 to 8: the city that sells it
    int32_t attack = 0;
    int32_t defence = 0;
    int32_t price = 0;
    int32_t sellPrice = 0;
    int32_t upkeep = 0;
    std::string sourceKey;  // the mission that yields it, or a one-character placeholder
    float rate = 0;
    std::string name;
    std::string sourceText;
    std::string iconPath;
    bool usable = false;  // the player has reached the unlock threshold
};

// The order of weapon lists: the higher grade first, then the higher ordering value.
inline bool WeaponOrder(const WeaponData& a, const WeaponData& b) {
    return a.grade != b.grade ? a.grade > b.grade : a.ordering > b.ordering;
}

inline constexpr auto MergeWeaponOrder = WeaponOrder;

// What one forging costs for a range of forging levels.
struct WeaponUpData {
    static constexpr int32_t FirstMaterialId = 801;

    int32_t rowId = 0;
    int32_t slot = 0;  // the card's position in its list, from 1; also multiplies the forging bonus
    int32_t lowestLevel = 0;
    int32_t highestLevel = 0;
    std::array<int32_t, 8> materials{};  // how many of each item from FirstMaterialId on
    std::string note;
};

// A weapon box of a city's shop.
struct NmgvData {
    std::string boxId;
    int32_t price = 0;
    std::string description;
    std::string name;
    int32_t city = 0;
};

}  // namespace bxxl
