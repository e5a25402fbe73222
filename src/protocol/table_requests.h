#pragma once

#include <cstdint>

#include "protocol/message_id.h"

namespace bxxl {

// Asks for the static business (estate) table.
struct pt_DATA_GetBusiness_REQ {
    MessageId id = 0x0001;
    int32_t roleId = 0;
};

// Asks for the game configuration table.
struct pt_DATA_GetConfig_REQ {
    MessageId id = 0x0003;
    int32_t roleId = 0;
};

// Asks for the static faction table.
struct pt_DATA_GetFaction_REQ {
    MessageId id = 0x0005;
    int32_t roleId = 0;
};

// One page of the item table.
struct pt_DATA_GetItem_REQ {
    MessageId id = 0x0007;
    int32_t roleId = 0;
    int32_t start = 0;
    int32_t count = 0;
};

// Asks for the static mission table.
struct pt_DATA_GetMission_REQ {
    MessageId id = 0x0009;
    int32_t roleId = 0;
};

// Asks for the static skill table.
struct pt_DATA_GetSkill_REQ {
    MessageId id = 0x0011;
    int32_t roleId = 0;
};

// Asks for the static weapon table.
struct pt_DATA_GetWeapon_REQ {
    MessageId id = 0x0013;
    int32_t roleId = 0;
    int32_t faction = 0;
};

// Asks for the static daily-mission table.
struct pt_DATA_GetDailyMission_REQ {
    MessageId id = 0x0017;
    int32_t roleId = 0;
};

// Asks for the static bonus-mission table.
struct pt_DATA_GetBonusMission_REQ {
    MessageId id = 0x0019;
    int32_t roleId = 0;
};

// Asks for the static union-mission table.
struct pt_DATA_GetGroupMission_REQ {
    MessageId id = 0x0023;
    int32_t roleId = 0;
};

// Asks for the static union-skill table.
struct pt_DATA_GetGroupSkill_REQ {
    MessageId id = 0x0025;
    int32_t roleId = 0;
};

// The roulette prize list.
struct pt_DATA_GetRoulette_REQ {
    MessageId id = 0x0029;
    int32_t roleId = 0;
};

// Asks for the static weapon-box table.
struct pt_DATA_GetWeaponBox_REQ {
    MessageId id = 0x0031;
    int32_t roleId = 0;
};

// Asks for the static wooden-man (puppet) table.
struct pt_DATA_GetChump_REQ {
    MessageId id = 0x0033;
    int32_t roleId = 0;
};

// Asks for the placard (notice) texts.
struct pt_DATA_GetPlacardLogout_REQ {
    MessageId id = 0x0035;
    int32_t roleId = 0;
};

// Asks for the static skill-upgrade table.
struct pt_DATA_GetSkillUp_REQ {
    MessageId id = 0x0037;
    int32_t roleId = 0;
};

// Asks for the static recruit-copy NPC table.
struct pt_DATA_GetCarbonGateNpc_REQ {
    MessageId id = 0x0041;
    int32_t roleId = 0;
};

// Asks for the static exchange-rule table.
struct pt_DATA_GetExchangeRules_REQ {
    MessageId id = 0x0043;
    int32_t roleId = 0;
};

// Asks for the static daily-task table.
struct pt_DATA_GetDayMission_REQ {
    MessageId id = 0x0045;
    int32_t roleId = 0;
};

// Asks for the static shop table.
struct pt_DATA_GetShop_REQ {
    MessageId id = 0x0047;
    int32_t roleId = 0;
};

// Asks for the static weapon-skill table.
struct pt_DATA_GetWeaponSkill_REQ {
    MessageId id = 0x0049;
    int32_t roleId = 0;
};

// Asks for the static activity-detail table.
struct pt_DATA_GetActDetail_REQ {
    MessageId id = 0x0051;
    int32_t roleId = 0;
};

// Asks for the static reward table.
struct pt_DATA_GetHortation_REQ {
    MessageId id = 0x0053;
    int32_t roleId = 0;
};

// Asks for the static god-worship table.
struct pt_DATA_GetGodsConfig_REQ {
    MessageId id = 0x0055;
    int32_t roleId = 0;
};

// Asks for the static VIP-level table.
struct pt_DATA_GetVip_REQ {
    MessageId id = 0x0057;
    int32_t roleId = 0;
};

// Asks for the VIP score table.
struct pt_DATA_GetVipScoreData_REQ {
    MessageId id = 0x0059;
    int32_t roleId = 0;
};

// Asks for the static weapon-upgrade table.
struct pt_DATA_GetWeaponUp_REQ {
    MessageId id = 0x6013;
    int32_t roleId = 0;
};

}  // namespace bxxl
