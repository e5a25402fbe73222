#pragma once

#include <cstdint>
#include <string>

#include "protocol/counted_list.h"

namespace bxxl {

// The game configuration table (timers and limits used by the player-state countdowns).
struct ConfigData_NET {
    int32_t bloodInterval = 0;
    int32_t energyInterval = 0;
    int32_t qiInterval = 0;
    int32_t businessInterval = 0;
    int32_t value5 = 0;
    std::string dataVersion;
    std::string text7;
    std::string text8;
    int32_t value9 = 0;
    int32_t value10 = 0;
    int32_t value11 = 0;
    int32_t cleanCdPrice = 0;
};

// One faction (school) of the static table.
struct FactionData_NET {
    int32_t factionId = 0;
    std::string name;
    int32_t value3 = 0;
    std::string text4;
    std::string text5;
    std::string text6;
};

// One item of the static item table.
struct ItemData_NET {
    int32_t itemId = 0;
    std::string name;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
    std::string text7;
    std::string pictureKey;
};

// One goods entry of the static shop table.
struct ShopData_NET {
    int32_t goodsId = 0;
    std::string text2;
    std::string text3;
    std::string text4;
    int32_t value5 = 0;
    int32_t value6 = 0;
    std::string text7;
    std::string text8;
    int32_t value9 = 0;
    std::string text10;
    int32_t value11 = 0;
    int32_t value12 = 0;
    int32_t value13 = 0;
    int32_t value14 = 0;
    std::string text15;
    std::string text16;
    std::string text17;
    std::string text18;
};

// String id and count pair.
struct STR_NUM {
    std::string code;
    int32_t count = 0;
};

// One mission of the static table (keyed by its string id).
struct MissionData_NET {
    std::string missionId;
    int32_t attackNeeded = 0;
    int32_t defenceNeeded = 0;
    int32_t energyCost = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
    int32_t value7 = 0;
    int32_t value8 = 0;
};

// One daily mission of the static table.
struct DailyMissionData_NET {
    int32_t missionId = 0;
    int32_t value2 = 0;
    std::string name;
    int32_t value4 = 0;
    int32_t dropType = 0;
    std::string dropItemId;
    float dropRate = 0;
    int32_t value8 = 0;
};

// One bonus mission of the static table.
struct BonusMissionData_NET {
    int32_t missionId = 0;
    std::string name;
    int32_t value3 = 0;
    int32_t value4 = 0;
    std::string text5;
    int32_t value6 = 0;
    float rate = 0;
};

// Id and count pair.
struct ID_Num {
    int32_t id = 0;
    int32_t count = 0;
};

// One skill of the static skill table.
struct SkillData_NET {
    int32_t skillId = 0;
    std::string name;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
};

// Weapon id and count pair.
struct WeID_Num_NET {
    std::string weaponCode;
    int32_t count = 0;
};

// One skill upgrade step of the static table.
struct SkillUpData_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
};

// One weapon of the static table (keyed by its string id), ending with a list of int32 values.
struct WeaponData_NET {
    std::string weaponCode;
    std::string name;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
    int32_t value7 = 0;
    int32_t value8 = 0;
    int32_t value9 = 0;
    std::string text10;
    int32_t value11 = 0;
    int32_t value12 = 0;
    std::string text13;
    float rate14 = 0;
    CountedList<int32_t> extraValues;
};

// One weapon upgrade step of the static table.
struct WeaponUpData_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
    int32_t value7 = 0;
    int32_t value8 = 0;
    int32_t value9 = 0;
    int32_t value10 = 0;
    int32_t value11 = 0;
    int32_t value12 = 0;
    std::string text13;
};

// One union mission of the static table.
struct GroupMissionBase_NET {
    int32_t missionId = 0;
    std::string name;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
    int32_t value7 = 0;
};

// One union skill of the static table.
struct GroupSkillBase_NET {
    int32_t formationId = 0;
    std::string name;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
    int32_t value7 = 0;
    int32_t value8 = 0;
    float rate = 0;
};

// One weapon box of the static table.
struct WeaponBoxData_NET {
    std::string boxId;
    std::string text2;
    std::string text3;
    int32_t value4 = 0;
    int32_t value5 = 0;
};

// One wooden-man (puppet) of the static table.
struct PuppetData_NET {
    int32_t slotId = 0;
    std::string name;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
};

// One recruit-copy NPC of the static table.
struct RecruitBaseNPCData {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    std::string text4;
    std::string text5;
    int64_t amount6 = 0;
    int32_t value7 = 0;
    int32_t value8 = 0;
    std::string text9;
};

// One weapon skill of the static table.
struct WeaponSkillVOData {
    int32_t value1 = 0;
    std::string text2;
    std::string text3;
    int32_t value4 = 0;
    int32_t value5 = 0;
};

// One activity detail entry of the static activity table.
struct ActDetailVOData {
    int32_t actId = 0;
    std::string name;
    int32_t value3 = 0;
    int32_t value4 = 0;
    std::string text5;
};

// One reward (hortation) of the static reward table.
struct HortationVOData {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
    std::string text7;
    std::string text8;
    std::string text9;
};

// The placard (notice) texts of the static table.
struct PlacardLogout_NET {
    std::string text1;
    std::string text2;
    std::string text3;
    std::string text4;
};

// One needed weapon of an exchange rule: weapon id and count.
struct NeedWeapon_NET {
    std::string weaponCode;
    int32_t count = 0;
};

// One exchange rule: its id, its kind (1 points, any other value goods), the weapons needed and the weapons given, and
// a text.
struct ExchangeRules_NET {
    int32_t ruleId = 0;
    int32_t kind = 0;
    CountedList<NeedWeapon_NET> needed;
    CountedList<NeedWeapon_NET> given;
    std::string text7;
};

// One daily task of the static table.
struct Daymission_NET {
    int32_t taskId = 0;
    int32_t requiredLevel = 0;
    std::string name;
    std::string description;
    int32_t targetCount = 0;
    std::string rewardText;
};

// One god of the god-worship table.
struct GodData_NET {
    int32_t godId = 0;
    std::string name;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    std::string text6;
    std::string text7;
    int32_t value8 = 0;
};

// One VIP level of the static table.
struct VipData_NET {
    int32_t vipLevel = 0;
    int32_t value2 = 0;
    std::string text3;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
    std::string text7;
};

// One business (estate) of the static table.
struct BusinessData_NET {
    int32_t businessId = 0;
    std::string name;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
    int64_t amount7 = 0;
    int64_t amount8 = 0;
    int64_t amount9 = 0;
    int64_t amount10 = 0;
    std::string text11;
    int32_t value12 = 0;
    int32_t value13 = 0;
};

// One roulette sector.
struct Roulette_NET {
    int32_t value1 = 0;
    int32_t kind = 0;
    std::string text3;
    int32_t value4 = 0;
};

}  // namespace bxxl
