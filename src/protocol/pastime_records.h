#pragma once

#include <cstdint>
#include <string>

namespace bxxl {

// One of the player's businesses (estates).
struct RoleBusinessData_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t businessId = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int64_t amount6 = 0;
    int32_t value7 = 0;
    int64_t amount8 = 0;
    int64_t amount9 = 0;
    int32_t value10 = 0;
};

// One dice-hall bet.
struct BetData_NET {
    int32_t point = 0;
    int32_t bigFlag = 0;
    int32_t tripleFlag = 0;
    int32_t odds = 0;
    int64_t stake = 0;
};

// One bath-house room (seat) entry.
struct BathRoom_NET {
    int32_t seat = 0;
    int32_t roleId = 0;
    std::string headKey;
    std::string name;
    int32_t seconds = 0;
};

// The player's roulette state.
struct RoleRoulette_NET {
    int32_t value1 = 0;
    std::string text2;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
};

// One entry of the additive list.
struct GetAdditive_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t multiplier = 0;
};

// One wooden-man (puppet) the player trains.
struct RolePuppetData_NET {
    int32_t value1 = 0;
    int32_t slotId = 0;
    int32_t proficiency = 0;
};

// One cloud-attic room.
struct CloudAtticData_NET {
    int32_t seat = 0;
    int32_t roleId = 0;
    std::string name;
    std::string text4;
    int32_t value5 = 0;
    std::string text6;
    int32_t value7 = 0;
};

// The union part of the cloud-attic state.
struct CloudAtticUnion_NET {
    int32_t unionId = 0;
    std::string name;
    int32_t value3 = 0;
    std::string text4;
    std::string text5;
    int32_t value6 = 0;
    int32_t value7 = 0;
};

// One gold-attic room.
struct GoldAtticData_NET {
    int32_t floor = 0;
    int32_t seat = 0;
    int32_t roleId = 0;
    std::string name;
    std::string text5;
    int32_t value6 = 0;
    std::string text7;
    int32_t value8 = 0;
};

// One guess-fist (rock-paper-scissors) table.
struct GuessFistData_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;
    std::string text3;
    int32_t value4 = 0;
    std::string text5;
    int32_t value6 = 0;
    std::string text7;
    int32_t value8 = 0;
    std::string text9;
    int32_t value10 = 0;
    int32_t value11 = 0;
    int32_t value12 = 0;
    int32_t value13 = 0;
};

// One guess-fist record line.
struct GuessFistRecordData_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;
    std::string text;
};

}  // namespace bxxl
