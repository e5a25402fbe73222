#pragma once

#include <cstdint>
#include <string>

#include "protocol/message_id.h"

namespace bxxl {

// The tournament state.
struct pt_ROLE_GetArena_REQ {
    MessageId id = 0x0313;
    int32_t roleId = 0;
};

// Enter the arena / arena state.
struct pt_ROLE_EnterArena_REQ {
    MessageId id = 0x0315;
    int32_t roleId = 0;
};

// Arena fight.
struct pt_ROLE_FightArena_REQ {
    MessageId id = 0x0317;
    int32_t roleId = 0;
};

// Recompute the tournament action points after the recovery countdown.
struct pt_ROLE_RenewArena_REQ {
    MessageId id = 0x0319;
    int32_t roleId = 0;
};

// Uses arena points.
struct pt_ROLE_UseYYPoint_REQ {
    MessageId id = 0x0321;
    int32_t roleId = 0;
};

// The arena top list.
struct pt_ROLE_ArenaTop_REQ {
    MessageId id = 0x0323;
    int32_t roleId = 0;
};

// Summary of one player of the tournament ranking.
struct pt_ROLE_ArenaTopDetail_REQ {
    MessageId id = 0x0325;
    int32_t roleId = 0;
    int32_t targetRoleId = 0;
};

// Fight the next tournament opponent.
struct pt_ROLE_FightArena2_REQ {
    MessageId id = 0x0327;
    int32_t roleId = 0;
};

// Buy a tournament box with shake points.
struct pt_ROLE_UseYYPoint2_REQ {
    MessageId id = 0x0329;
    int32_t roleId = 0;
    int32_t box = 0;
};

// A page of past tournament champions.
struct pt_ROLE_ArenaGetWeekTopRecord_REQ {
    MessageId id = 0x0331;
    int32_t start = 0;
    int32_t count = 0;
};

// Own tournament battle report.
struct pt_ROLE_ArenaGetRoleRecord_REQ {
    MessageId id = 0x0335;
    int32_t roleId = 0;
};

// Enter the dragon-tiger ladder.
struct pt_ROLE_EnterGrabMatch_REQ {
    MessageId id = 0x0651;
    int32_t roleId = 0;
};

// Challenge the holder of a place on the dragon-tiger ladder.
struct pt_ROLE_FightGrabMatch_REQ {
    MessageId id = 0x0653;
    int32_t roleId = 0;
    int32_t rank = 0;
};

// Buy ring-match action points.
struct pt_ROLE_BuyGrabMatch_REQ {
    MessageId id = 0x0655;
    int32_t roleId = 0;
};

// Ask the player's ladder (dragon-tiger) standing when the info screen opens.
struct pt_ROLE_GetRoleGrabMatch_REQ {
    MessageId id = 0x0657;
    int32_t roleId = 0;
};

// Collect last week's love-ranking reward.
struct pt_ROLE_GetWeekELoveHor_REQ {
    MessageId id = 0x0671;
    int32_t roleId = 0;
};

// The hero ranking.
struct pt_TOP_HERO_REQ {
    MessageId id = 0x0801;
    int32_t roleId = 0;
};

// Summary of one player of the hero ranking.
struct pt_TOP_HERODETAIL_REQ {
    MessageId id = 0x0803;
    int32_t roleId = 0;
    int32_t targetRoleId = 0;
};

// The attack ranking.
struct pt_TOP_ATK_REQ {
    MessageId id = 0x0805;
    int32_t roleId = 0;
};

// The defence ranking.
struct pt_TOP_DEF_REQ {
    MessageId id = 0x0807;
    int32_t roleId = 0;
};

// The level ranking.
struct pt_TOP_LEV_REQ {
    MessageId id = 0x0809;
    int32_t roleId = 0;
};

// The recharge ranking of the ranking screen.
struct pt_TOP_PAY_REQ {
    MessageId id = 0x0811;
    int32_t roleId = 0;
};

// The total love ranking.
struct pt_TOP_ELOVE_REQ {
    MessageId id = 0x0813;
    int32_t roleId = 0;
};

// This week's love ranking.
struct pt_TOP_WEEKELOVE_REQ {
    MessageId id = 0x0815;
    int32_t roleId = 0;
};

// Last week's love ranking.
struct pt_TOP_PREWEEKELOVE_REQ {
    MessageId id = 0x0817;
    int32_t roleId = 0;
};

// The eternal love ranking.
struct pt_TOP_WEAPON_REQ {
    MessageId id = 0x0819;
    int32_t roleId = 0;
    std::string text;  // a weapon code
};

}  // namespace bxxl
