#pragma once

#include <cstdint>
#include <string>

namespace bxxl {

// One boss.
struct CarbonTeamNpcVOData_NET {
    int32_t npcId = 0;
    std::string name;
    int64_t blood = 0;
    int32_t value4 = 0;
    std::string picture;
};

// One boss team.
struct CarbonTeamVOData_NET {
    int32_t teamId = 0;
    int32_t leaderId = 0;
    std::string leaderName;
    std::string leaderHeadKey;  // "0" for none
    int32_t value5 = 0;
    int32_t npcId = 0;
    int64_t bossBlood = 0;
    int64_t totalAttack = 0;
    int32_t memberCount = 0;
    int32_t maxMembers = 0;
    std::string createdText;
    std::string text12;
    int32_t outcome = 0;    // of the last fight: 2 won, 4 lost
    int32_t countdown = 0;  // seconds left to fight
};

// One member of a boss team.
struct CarbonTeamMemberVOData_NET {
    int32_t teamId = 0;
    int32_t roleId = 0;
    std::string name;
    std::string headKey;
    int32_t value5 = 0;
    int32_t attack = 0;
    int32_t energy = 0;
    int32_t attackCount = 0;  // in the last fight, as is the damage
    int64_t damage = 0;
};

// One line of a fight report.
struct CarbonTeamRecordVOData_NET {
    int32_t lineNo = 0;
    int32_t teamId = 0;
    std::string text;
};

// The player's boss-team state.
struct RoleCarbonTeamVOData_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t lastNpcId = 0;  // the boss of the last fight
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t boxCount = 0;  // reward boxes to collect
};

// A pushed hint.
struct Push_HintMessage_NET {
    int32_t value1 = 0;
    int32_t kind = 0;  // 23 to 28; selects the reaction
    std::string text3;
    std::string text;
};

}  // namespace bxxl
