#pragma once

#include <cstdint>

#include "protocol/message_id.h"

namespace bxxl {

// Asks for the boss-team NPC list.
struct pt_CarbonTeam_GetNpcList_REQ {
    MessageId id = 0x0701;
    int32_t roleId = 0;
};

// List the boss teams.
struct pt_CarbonTeam_GetTeamList_REQ {
    MessageId id = 0x0703;
    int32_t roleId = 0;
};

// Create a boss team.
struct pt_CarbonTeam_CreateTeam_REQ {
    MessageId id = 0x0705;
    int32_t roleId = 0;
    int32_t npcId = 0;
};

// Join a boss team.
struct pt_CarbonTeam_JoinTeam_REQ {
    MessageId id = 0x0707;
    int32_t roleId = 0;
    int32_t teamId = 0;
};

// Kick a member out of the boss team.
struct pt_CarbonTeam_OutTeam_REQ {
    MessageId id = 0x0709;
    int32_t roleId = 0;
    int32_t teamId = 0;
    int32_t memberId = 0;
};

// Leave the current boss team.
struct pt_CarbonTeam_ExitTeam_REQ {
    MessageId id = 0x0711;
    int32_t roleId = 0;
    int32_t teamId = 0;
};

// Dissolves the player's boss team.
struct pt_CarbonTeam_DissolveTeam_REQ {
    MessageId id = 0x0713;
    int32_t roleId = 0;
    int32_t teamId = 0;
};

// The leader starts the boss fight.
struct pt_CarbonTeam_OpenFight_REQ {
    MessageId id = 0x0715;
    int32_t roleId = 0;
    int32_t teamId = 0;
};

// Attack the boss team's boss.
struct pt_CarbonTeam_Fight_REQ {
    MessageId id = 0x0717;
    int32_t roleId = 0;
    int32_t teamId = 0;
};

// Fight records of a boss team.
struct pt_CarbonTeam_GetTeamRecord_REQ {
    MessageId id = 0x0719;
    int32_t roleId = 0;
    int32_t teamId = 0;
};

// The player's boss-team state.
struct pt_CarbonTeam_GetRole_REQ {
    MessageId id = 0x0721;
    int32_t roleId = 0;
};

// Members of a boss team.
struct pt_CarbonTeam_GetTeamMemberList_REQ {
    MessageId id = 0x0723;
    int32_t roleId = 0;
    int32_t teamId = 0;
};

// Collect the boss box reward.
struct pt_CarbonTeam_GainBox_REQ {
    MessageId id = 0x0725;
    int32_t roleId = 0;
};

// Battle report of a boss.
struct pt_CarbonTeam_GetResult_REQ {
    MessageId id = 0x0727;
    int32_t roleId = 0;
    int32_t npcId = 0;
};

}  // namespace bxxl
