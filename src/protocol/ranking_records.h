#pragma once

#include <cstdint>
#include <string>

namespace bxxl {

// The running tournament.
struct ArenaData_NET {
    std::string text1;
    std::string text2;
    int32_t value3 = 0;  // most action points
    int32_t value4 = 0;  // seconds to regain one action point
    int32_t value5 = 0;
    int32_t value6 = 0;
    int32_t value7 = 0;
    int32_t value8 = 0;  // seconds to the edition's end
    int32_t value9 = 0;  // edition number
};

// The player's standing in the tournament.
struct RoleEnterArenaData_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;  // score
    int32_t value3 = 0;  // action points
    int32_t value4 = 0;  // seconds to the next action point
    int32_t value5 = 0;
    int32_t value6 = 0;
    int32_t value7 = 0;
    int32_t value8 = 0;  // shake points
    int32_t value9 = 0;
};

// A player's summary in the tournament ranking.
struct RoleArenaTopDetailData_NET {
    int32_t roleId = 0;
    std::string headKey;  // "0" for none
    int32_t value3 = 0;   // faction
    std::string name;
    int32_t value5 = 0;   // level
    std::string text6;    // title text
    int64_t amount7 = 0;  // score
    int32_t value8 = 0;   // wins
    int32_t value9 = 0;   // losses
    int32_t value10 = 0;
};

// One past champion.
struct ArenaTopRecordData_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;  // edition number
    int32_t value3 = 0;  // role id
    std::string text4;   // name
    std::string text5;   // head key
    int32_t value6 = 0;
    int32_t value7 = 0;
    int32_t value8 = 0;  // score
    std::string text9;
};

// One entry of the player's tournament report.
struct ArenaRoleRecordVOData_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    std::string text4;  // the line
    std::string text5;  // the heading
};

// One place on the dragon-tiger ladder.
struct LocalRingListData {
    int32_t rank = 0;
    int32_t roleId = 0;
    std::string name;
    std::string text4;  // head key
    int32_t value5 = 0;
    int32_t value6 = 0;  // the first number shown
    int32_t value7 = 0;  // the second number shown
    int64_t amount8 = 0;
};

// The player's counters on the dragon-tiger ladder.
struct LocalRingRoleGrabVOData {
    int32_t value1 = 0;
    int32_t value2 = 0;  // challenges left today
    int32_t value3 = 0;
    int32_t value4 = 0;  // gold for one purchase
    int32_t value5 = 0;  // action points that a purchase restores
    int32_t value6 = 0;  // seconds to the next challenge
};

// One couple of the love rankings.
struct ELoveTopVOData_NET {
    int32_t value1 = 0;
    int32_t roleId = 0;
    std::string name;
    int32_t value4 = 0;  // the second partner's role id
    std::string text5;   // the second partner's name
    int32_t value6 = 0;  // love in total
    int32_t value7 = 0;  // love this week
    int32_t value8 = 0;  // love last week
};

// A player's summary in the hero ranking.
struct RoleAchieveDetailData_NET {
    int32_t roleId = 0;
    std::string headKey;  // "0" for none
    int32_t value3 = 0;   // faction
    std::string name;
    int32_t value5 = 0;   // level
    std::string text6;    // title text
    int64_t amount7 = 0;  // silver
    int32_t value8 = 0;   // wins
    int32_t value9 = 0;   // losses
    int32_t value10 = 0;
};

}  // namespace bxxl
