#pragma once

#include <optional>

#include "protocol/display/player_data.h"
#include "social/player_fights/fight_chance.h"

namespace bxxl {

// What the friend list knows of one row, whether or not a widget shows it.
struct FriendShowData {
    int32_t roleId = 0;
    std::optional<PlayerSimpleData> summary;  // the latest, kept while a refresh asks for the next
    bool drawn = false;                       // shows its summary
    bool queued = false;                      // its details have been asked for
    FightChance chance;
};

}  // namespace bxxl
