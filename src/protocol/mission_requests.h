#pragma once

#include <cstdint>
#include <string>

#include "protocol/message_id.h"

namespace bxxl {

// Asks for the player's missions.
struct pt_ROLE_GetMission_REQ {
    MessageId id = 0x0121;
    int32_t roleId = 0;
};

// Do a mission, i.e. dig a mine.
struct pt_ROLE_DealMission_REQ {
    MessageId id = 0x0123;
    int32_t roleId = 0;
    std::string missionId;
    int32_t count = 0;
};

// The player moves to another map.
struct pt_ROLE_EnterMap_REQ {
    MessageId id = 0x0157;
    int32_t roleId = 0;
    int32_t mapId = 0;
};

// Start a hidden daily mission.
struct pt_ROLE_DailyDealMission_REQ {
    MessageId id = 0x0159;
    int32_t roleId = 0;
    int32_t missionId = 0;
};

// Asks for the player's bonus missions.
struct pt_ROLE_BonusGetMission_REQ {
    MessageId id = 0x0161;
    int32_t roleId = 0;
};

// Start a bonus (item-cost) mission.
struct pt_ROLE_BonusDealMission_REQ {
    MessageId id = 0x0163;
    int32_t roleId = 0;
    int32_t missionId = 0;
};

// The bounty list.
struct pt_ROLE_CriminalGet_REQ {
    MessageId id = 0x0185;
    int32_t roleId = 0;
};

// Post a bounty on a player.
struct pt_ROLE_CriminalAdd_REQ {
    MessageId id = 0x0187;
    int32_t roleId = 0;
    int32_t targetRoleId = 0;
    int64_t bounty = 0;
};

// Fight a wanted player, named by the entryId of its Criminal_NET entry.
struct pt_ROLE_CriminalKill_REQ {
    MessageId id = 0x0189;
    int32_t roleId = 0;
    int32_t entryId = 0;
};

// The player's routine tasks.
struct pt_ROLE_GetDayMission_REQ {
    MessageId id = 0x0229;
    int32_t roleId = 0;
};

// Collect a routine task's reward.
struct pt_ROLE_GetDayMissionHor_REQ {
    MessageId id = 0x0231;
    int32_t roleId = 0;
    int32_t taskId = 0;
};

// The player's sweep state.
struct pt_ROLE_CleanupGet_REQ {
    MessageId id = 0x0253;
    int32_t roleId = 0;
};

// Start sweeping a mission.
struct pt_ROLE_CleanupDo_REQ {
    MessageId id = 0x0255;
    int32_t roleId = 0;
    std::string missionId;
    int32_t count = 0;
};

// Collect the finished sweep's rewards.
struct pt_ROLE_CleanupGain_REQ {
    MessageId id = 0x0257;
    int32_t roleId = 0;
};

// Pay yuanbao to clear the mission cooldown.
struct pt_ROLE_CleanCD_REQ {
    MessageId id = 0x0289;
    int32_t roleId = 0;
};

// Enter the copy.
struct pt_ROLE_EnterCarbon_REQ {
    MessageId id = 0x0601;
    int32_t roleId = 0;
};

// Fight the copy guard.
struct pt_ROLE_FightCarbon_REQ {
    MessageId id = 0x0603;
    int32_t roleId = 0;
};

// Buy copy attempts (action points) for yuanbao.
struct pt_ROLE_CarbonBuy_REQ {
    MessageId id = 0x0605;
    int32_t roleId = 0;
};

// The player's gate records.
struct pt_ROLE_GetCarbonGate_REQ {
    MessageId id = 0x0611;
    int32_t roleId = 0;
};

// Fight a gate keeper.
struct pt_ROLE_FightCarbonGate_REQ {
    MessageId id = 0x0613;
    int32_t roleId = 0;
    int32_t gateId = 0;
};

// Collect one gate's tax.
struct pt_ROLE_GainCarbonGate_REQ {
    MessageId id = 0x0615;
    int32_t roleId = 0;
    int32_t gateId = 0;
};

// Collect all gate tax of one map level.
struct pt_ROLE_GainCarbonGateByMlv_REQ {
    MessageId id = 0x0617;
    int32_t roleId = 0;
    int32_t mapLevel = 0;
};

}  // namespace bxxl
