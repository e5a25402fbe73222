#pragma once

#include <cstdint>
#include <string>

#include "protocol/field_types.h"

namespace bxxl {

// A player's holding in one business.
struct RoleBusinessData_NET {
    int32_t value1 = 0;  // the owner's role id
    int32_t businessId = 0;
    int32_t kind = 0;                 // 1 estate, 2 protection fee
    int32_t value4 = 0;               // units owned
    int32_t value5 = 0;               // periods completed since the last collection
    int64_t amount6 = 0;              // silver to collect
    int32_t value7 = 0;               // points to collect
    int64_t amount8 = 0;              // price of one more unit
    int64_t amount9 = 0;              // sell value
    int32_t value10 = 0;              // seconds left in the period
    ClientOnly<bool> refreshPending;  // set by an answer, cleared by the page that applies it
};

// The stake on one area of the dice table.
struct BetData_NET {
    int32_t point = 0;
    int32_t bigFlag = 0;
    int32_t tripleFlag = 0;
    int32_t odds = 0;
    int64_t stake = 0;
};

// One seat of the bath house.
struct BathRoom_NET {
    int32_t seat = 0;    // from 1
    int32_t roleId = 0;  // 0 if the seat is free
    std::string headKey;
    std::string name;
    int32_t seconds = 0;  // time seated
};

// The player's roulette state.
struct RoleRoulette_NET {
    int32_t value1 = 0;
    std::string text2;
    int32_t value3 = 0;  // prize id of the last spin
    int32_t value4 = 0;  // free spins used today
    int32_t value5 = 0;
};

// One active bonus.
struct GetAdditive_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;  // kind; the status bars show kind 1
    int32_t multiplier = 0;
};

// The player's proficiency at one wooden man.
struct RolePuppetData_NET {
    int32_t value1 = 0;  // role id
    int32_t slotId = 0;
    int32_t proficiency = 0;
};

// One cell of the cloud attic.
struct CloudAtticData_NET {
    int32_t seat = 0;
    int32_t roleId = 0;  // 0 if the cell is free
    std::string headKey;
    std::string text4;
    int32_t value5 = 0;
    std::string name;
    int32_t value7 = 0;
};

// The union that holds the cloud attic.
struct CloudAtticUnion_NET {
    int32_t unionId = 0;
    std::string name;
    int32_t value3 = 0;  // its representative's role id, 0 if no union holds it
    std::string text4;
    std::string text5;  // the representative's head key
    int32_t value6 = 0;
    int32_t value7 = 0;
};

// One seat of the gold attic.
struct GoldAtticData_NET {
    int32_t seat = 0;
    int32_t floor = 0;   // 1 to 5
    int32_t roleId = 0;  // 0 if the seat is free
    std::string headKey;
    std::string name;
    int32_t value6 = 0;
    std::string text7;
    int32_t value8 = 0;
};

// One posted hand of guess-fist. A hand is 1 rock, 2 scissors or 3 cloth.
struct GuessFistData_NET {
    int32_t value1 = 0;  // hand id
    int32_t value2 = 0;  // the poster's role id
    std::string text3;   // the poster's name
    int32_t value4 = 0;
    std::string text5;
    int32_t value6 = 0;
    std::string text7;
    int32_t value8 = 0;   // the answerer's role id
    std::string text9;    // the answerer's name
    int32_t value10 = 0;  // stake in points
    int32_t value11 = 0;  // the poster's hand
    int32_t value12 = 0;  // the answerer's hand
    int32_t value13 = 0;
};

// One guess-fist record line.
struct GuessFistRecordData_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;
    std::string text;
};

}  // namespace bxxl
