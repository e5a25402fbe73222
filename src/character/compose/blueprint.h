#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "protocol/display/item_data.h"

namespace bxxl {

// An entry of a blueprint's list of materials, joined with the tables and with what the player owns.
struct Material {
    // Blank is an entry that asks for nothing; Unknown names something that the tables lack.
    enum class Kind { Blank, Unknown, Item, Crystal, Weapon };

    Kind kind = Kind::Blank;
    std::string id;  // a weapon code, or an item id in decimal
    std::string iconPath;
    int32_t needed = 0;
    int32_t owned = 0;
    int32_t pointsEach = 0;  // what the VIP centre charges for a missing one

    bool isKnown() const { return kind != Kind::Blank && kind != Kind::Unknown; }
    int64_t missing() const { return isKnown() ? std::max<int64_t>(int64_t{needed} - owned, 0) : 0; }
    int64_t points() const { return missing() * pointsEach; }
};

// A blueprint in the bag, and what composing it takes and brings.
struct Blueprint {
    // Nothing unless both the item table and the bag know it.
    static std::optional<Blueprint> find(int32_t itemId);

    // How many times the blueprints and materials at hand suffice.
    int32_t mostComposable() const;
    // Which tab lists it.
    bool isComposable() const;
    bool lacksCrystal() const;

    ItemData item;
    std::vector<Material> materials;
    // Of one composing: the products less the weapon that is used up.
    int64_t attackGain = 0;
    int64_t defenceGain = 0;
};

}  // namespace bxxl
