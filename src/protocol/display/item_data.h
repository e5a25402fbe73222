#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bxxl {

enum class ItemEffect : int32_t {
    None,
    Energy,
    Blood,
    EnergyPercent,
    BloodPercent,
    SkillVip,
    SexChange,
    Marry,
    Divorce,
    Gift,
    SkillInsight,
    SkillBook,
    Elixir,
    Other,
    Blueprint,
};

// The package page that shows an item. Items of other categories are never shown there.
namespace ItemCategory {
inline constexpr int32_t Medicine = 1, Crystal = 2, Miscellaneous = 9;
}

// The types of the item table that the client tells apart; see also isGiftType.
namespace ItemType {
inline constexpr int32_t WithEffects = 2, RenameCard = 8, Blueprint = 10, Crystal = 11;
}

constexpr bool isGiftType(int32_t type) {
    return type == 3 || type == 5 || type == 7 || type == 12;
}

// An item as the package, the item popups, missions and shops show it.
struct ItemData {
    // Sets the effect from its keyword in the item table.
    void effectType(std::string_view keyword);

    int32_t itemId = 0;
    int32_t place = 0;   // its index in the list that holds it
    int32_t count = 0;   // owned
    int32_t needed = 0;  // by the mission that lists it
    ItemEffect effect = ItemEffect::None;
    int32_t effectAmount = 0;
    std::string name;
    std::string iconPath;
    std::string description;
    bool usable = false;
    int32_t quality = 0;
    int32_t category = 0;  // an ItemCategory
};

}  // namespace bxxl
