#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/field_types.h"
#include "protocol/streams.h"

namespace bxxl {

// The game's timers and prices.
struct ConfigData_NET {
    int32_t bloodInterval = 0;  // the intervals are in seconds
    int32_t energyInterval = 0;
    int32_t qiInterval = 0;
    int32_t businessInterval = 0;
    int32_t value5 = 0;
    std::string dataVersion;  // the table cache is valid while this stays the same
    std::string text7;
    std::string text8;
    int32_t value9 = 0;        // free roulette spins a day
    int32_t value10 = 0;       // points for one spin
    int32_t value11 = 0;       // points for ten spins
    int32_t cleanCdPrice = 0;  // gold to clear the mission cooldown
};

// One school.
struct FactionData_NET {
    int32_t factionId = 0;
    std::string name;
    int32_t value3 = 0;
    std::string text4;
    std::string text5;
    std::string text6;
    CountedList<std::string> texts;
};

// A code or keyword with a count.
struct STR_NUM {
    std::string code;
    int32_t count = 0;
};

// One item.
struct ItemData_NET {
    int32_t itemId = 0;
    std::string name;
    int32_t value3 = 0;             // category: 1 medicine, 2 crystal, 9 miscellaneous
    int32_t value4 = 0;             // type: 2 has effects, 8 rename card, 10 blueprint, 11 crystal; 3, 5, 7, 12 gift
    int32_t value5 = 0;             // non-zero if usable
    int32_t value6 = 0;             // quality
    std::string text7;              // description
    std::string pictureKey;         // file under Weapon/
    std::vector<STR_NUM> effects;   // type 2: its effects; type 10: the materials
    std::vector<STR_NUM> products;  // type 10: what it makes
};

// Which of its lists an item carries depends on its type, so it has a reader and a writer of its own.
CInputStream& operator>>(CInputStream& in, ItemData_NET& item);
COutputStream& operator<<(COutputStream& out, const ItemData_NET& item);

// One of the goods of the item mall.
struct ShopData_NET {
    int32_t goodsId = 0;
    std::string text2;   // kept by recharge packs
    std::string text3;   // name
    std::string text4;   // description
    int32_t value5 = 0;  // page: 0 VIP, 1 gold, 2 more items, 4 recharge packs, 5 points
    int32_t value6 = 0;  // currency: 1 gold, 3 points, otherwise the platform's
    std::string text7;   // price, in decimal
    std::string text8;
    int32_t value9 = 0;   // type: 6 a weapon, otherwise an item
    std::string text10;   // item id in decimal, or weapon code
    int32_t value11 = 0;  // the amount pictured on a recharge pack
    int32_t value12 = 0;
    int32_t value13 = 0;  // current price in gold
    int32_t value14 = 0;  // limited stock
    std::string text15;
    std::string text16;  // the offer's end date
    std::string text17;
    std::string text18;
};

// One mine mission.
struct MissionData_NET {
    std::string missionId;
    int32_t attackNeeded = 0;
    int32_t defenceNeeded = 0;
    int32_t energyCost = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
    int32_t value7 = 0;
    int32_t value8 = 0;  // the drop chance shown for its weapon
};

// One hidden daily mission.
struct DailyMissionData_NET {
    int32_t missionId = 0;
    int32_t value2 = 0;
    std::string name;
    int32_t value4 = 0;
    int32_t dropType = 0;    // 1 if it drops an item
    std::string dropItemId;  // in decimal
    float dropRate = 0;      // 0 to 1
    int32_t value8 = 0;
};

// An item id with a count.
struct ID_Num {
    int32_t id = 0;
    int32_t count = 0;
};

// One bonus mission, paid for with items.
struct BonusMissionData_NET {
    int32_t missionId = 0;
    std::string name;
    int32_t value3 = 0;
    int32_t value4 = 0;  // drop type: 1 an item, otherwise a weapon
    std::string text5;   // the drop: item id in decimal, or weapon code
    int32_t value6 = 0;
    float rate = 0;  // drop chance, 0 to 1
    CountedList<ID_Num> neededItems;
};

// A weapon that a skill needs.
struct WeID_Num_NET {
    std::string weaponCode;
    int32_t count = 0;
};

// One skill. The lists of fractions and the love values have one entry a layer.
struct SkillData_NET {
    int32_t skillId = 0;
    std::string name;
    int32_t value3 = 0;  // school: a faction, 98 partner, 99 general
    int32_t value4 = 0;  // unlock level
    int32_t value5 = 0;  // base cost
    int32_t value6 = 0;
    CountedList<WeID_Num_NET> neededWeapons;  // only the first counts
    std::string text8;
    CountedList<float> bonuses;  // to attack and defence
    CountedList<float> strongAttack;
    CountedList<float> dodge;
    CountedList<float> ignoreAttack;
    CountedList<float> ignoreDefence;
    CountedList<int32_t> loveValues;  // needed by a partner skill
};

// The books that open one layer of a skill.
struct SkillUpData_NET {
    int32_t value1 = 0;  // skill id
    int32_t value2 = 0;  // layer
    int32_t value3 = 0;  // the book's item id
    int32_t value4 = 0;  // books needed
};

// One weapon.
struct WeaponData_NET {
    std::string weaponCode;
    std::string name;
    int32_t value3 = 0;   // ordering value
    int32_t value4 = 0;   // unlock level
    int32_t value5 = 0;   // type: 1 attack, 2 defence, 3 divine beast
    int32_t value6 = 0;   // price in silver
    int32_t value7 = 0;   // upkeep
    int32_t value8 = 0;   // attack
    int32_t value9 = 0;   // defence
    std::string text10;   // picture file under Weapon/
    int32_t value11 = 0;  // place: 1 to 8 the city that sells it, 99 a copy, 0 and 98 elsewhere
    int32_t value12 = 0;  // grade: below 2 a mission reward, otherwise forged
    std::string text13;   // the mission that yields it, or a one-character placeholder
    float rate14 = 0;
    CountedList<int32_t> extraValues;  // weapon skill ids
};

// What forging costs in one range of levels.
struct WeaponUpData_NET {
    int32_t value1 = 0;  // row id
    int32_t value2 = 0;  // slot
    int32_t value3 = 0;  // lowest level
    int32_t value4 = 0;  // highest level
    int32_t value5 = 0;  // value5 to value12: how many of the items 801 to 808
    int32_t value6 = 0;
    int32_t value7 = 0;
    int32_t value8 = 0;
    int32_t value9 = 0;
    int32_t value10 = 0;
    int32_t value11 = 0;
    int32_t value12 = 0;
    std::string text13;
};

// One union mission.
struct GroupMissionBase_NET {
    int32_t missionId = 0;
    std::string name;
    int32_t value3 = 0;
    int32_t value4 = 0;  // union level needed
    int32_t value5 = 0;  // energy cost
    int32_t value6 = 0;  // contribution reward
    int32_t value7 = 0;
};

// One union formation.
struct GroupSkillBase_NET {
    int32_t formationId = 0;
    std::string name;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;  // members needed
    int32_t value6 = 0;  // qi cost for each member
    int32_t value7 = 0;  // cost in union funds
    int32_t value8 = 0;  // highest proficiency
    float rate = 0;
};

// One city's weapon box.
struct WeaponBoxData_NET {
    std::string boxId;
    std::string text2;   // name
    std::string text3;   // description, in parts between vertical bars
    int32_t value4 = 0;  // city
    int32_t value5 = 0;  // price in gold
};

// One wooden man.
struct PuppetData_NET {
    int32_t slotId = 0;
    std::string name;
    int32_t value3 = 0;  // qi cost
    int32_t value4 = 0;  // energy cost
    int32_t value5 = 0;  // experience for one training
    int32_t value6 = 0;  // unlock level
};

// One gate keeper.
struct RecruitBaseNPCData {
    int32_t value1 = 0;  // gate id
    int32_t value2 = 0;
    int32_t value3 = 0;
    std::string text4;    // heading
    std::string text5;    // caption under the picture
    int64_t amount6 = 0;  // tax a day
    int32_t value7 = 0;   // attack
    int32_t value8 = 0;   // defence
    std::string text9;    // picture path
};

// One weapon skill.
struct WeaponSkillVOData {
    int32_t value1 = 0;  // skill id
    std::string text2;   // name
    std::string text3;   // description
    int32_t value4 = 0;
    int32_t value5 = 0;
};

// One recharge or gift-pack activity.
struct ActDetailVOData {
    int32_t actId = 0;
    std::string name;
    int32_t value3 = 0;  // kind: 0 recharge, 2 gift packs in timed tiers, otherwise gift packs
    int32_t value4 = 0;  // reward group id
    std::string text5;   // content
};

// One reward tier of a gift-pack activity.
struct HortationVOData {
    int32_t value1 = 0;
    int32_t value2 = 0;  // reward group id
    int32_t value3 = 0;  // tier
    int32_t value4 = 0;
    int32_t value5 = 0;  // seconds online needed, for timed tiers
    int32_t value6 = 0;
    std::string text7;
    std::string text8;
    std::string text9;  // the tier's text
};

// The texts of the quit dialog; the session keeps text1 and text3.
struct PlacardLogout_NET {
    std::string text1;
    std::string text2;
    std::string text3;
    std::string text4;
};

// One entry of an exchange rule.
struct NeedWeapon_NET {
    std::string weaponCode;  // a weapon code, "it" and an item id, or "sc" for points
    int32_t count = 0;
};

// One exchange rule. For goods, needed is the cost and given the gain.
// For points, the first of needed is the gain and the "sc" entry of given its price.
struct ExchangeRules_NET {
    int32_t ruleId = 0;
    int32_t kind = 0;  // 0 goods for goods, 1 points for goods
    CountedList<NeedWeapon_NET> needed;
    CountedList<NeedWeapon_NET> given;
    std::string text7;
};

// One routine task.
struct Daymission_NET {
    int32_t taskId = 0;
    int32_t requiredLevel = 0;
    std::string name;
    std::string description;
    int32_t targetCount = 0;
    std::string rewardText;
};

// One kind of worship.
struct GodData_NET {
    int32_t godId = 0;  // kind: 1 small, 2 big, 3 god worship
    std::string name;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    std::string text6;
    std::string text7;
    int32_t value8 = 0;  // worships allowed
};

// One VIP level.
struct VipData_NET {
    int32_t vipLevel = 0;
    int32_t value2 = 0;  // VIP points needed
    std::string text3;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
    std::string text7;  // description
};

// One business.
struct BusinessData_NET {
    int32_t businessId = 0;
    std::string name;
    int32_t value3 = 0;  // kind: 1 estate, 2 protection fee
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;    // unlock level
    int64_t amount7 = 0;   // price in silver
    int64_t amount8 = 0;   // an estate's income an hour
    int64_t amount9 = 0;   // a protection fee's income a period
    int64_t amount10 = 0;  // the period in minutes
    std::string text11;    // picture path
    int32_t value12 = 0;   // points a period
    int32_t value13 = 0;   // points are earned only with more units than this
};

// One sector of the roulette.
struct Roulette_NET {
    int32_t value1 = 0;  // prize id
    int32_t kind = 0;    // 1 item, 2 weapon
    std::string text3;   // item id in decimal, or weapon code
    int32_t value4 = 0;
};

}  // namespace bxxl
