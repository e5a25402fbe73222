#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/display/item_data.h"

namespace bxxl {

// A mine of the mission screen and of its sweep popup.
struct MissionData {
    int32_t sequence = 0;  // from 1; it is also the mine's id
    std::string missionId;
    std::string name;
    int32_t energyCost = 0;
    int32_t attackNeeded = 0;
    int32_t defenceNeeded = 0;
    int32_t value5 = 0;  // carried from the mission table; no screen reads these two
    int32_t value6 = 0;
};

// The hidden daily mission, as its popup shows it.
struct DailyMissionData {
    int32_t index = 0;
    int32_t missionId = 0;
    std::string name;
    int32_t value4 = 0;    // carried from the daily-mission table
    int32_t dropType = 0;  // 1: it drops an item
    float dropRate = 0;
    std::string dropText;
    std::optional<ItemData> drop;
};

// A scene mission of the helper panel.
struct BonusMissionData {
    int32_t index = 0;
    int32_t missionId = 0;
    std::string name;
    int32_t value3 = 0;    // carried from the bonus-mission table
    int32_t dropType = 0;  // 1: an item, otherwise a weapon
    std::string dropText;
    std::string dropId;  // an item id in decimal, or a weapon code
    float dropRate = 0;
    std::vector<ItemData> neededItems;
    int32_t state = 0;  // 1: done
};

}  // namespace bxxl
