#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/records.h"

// The practice server's made-up world: the static tables, and the ids that features and tests name.
namespace bxxl::practice::world {

namespace Item {
inline constexpr int32_t Potion = 1;  // 金创药
inline constexpr int32_t FullBloodPill = 2, EnergyPowder = 3, FullEnergyPill = 4, QiPill = 5;
inline constexpr int32_t Horn = 16, InsightPill = 37, StarterGift = 55, Rose = 58, RenameCard = 231;
inline constexpr int32_t FirstTournamentBox = 61, ContestBook = 64;
inline constexpr int32_t FirstSkillBook = 101, SwordBlueprint = 301;
inline constexpr int32_t Iron = 401, Silk = 402, Herb = 403, Wine = 404;
inline constexpr int32_t FirstCrystal = 801;  // mine N yields FirstCrystal + N - 1
inline constexpr int32_t Ingot = 900;         // what a recharge pack names; never in a bag
}  // namespace Item

namespace ItemType {
inline constexpr int32_t Plain = 1, Effect = 2, Gift = 3, GiftBox = 5, WeaponGift = 7, Rename = 8;
inline constexpr int32_t Blueprint = 10, Crystal = 11, LoveGift = 12;
}  // namespace ItemType

// Weapon codes are "we", the type (1 attack, 2 defence, 3 beast), 0, and the grade plus one.
namespace Weapon {
inline constexpr const char* WoodenSword = "we101";
inline constexpr const char* Spear = "we102";
}  // namespace Weapon

// Skill N of school S has the id 10 S + N.
namespace Skill {
inline constexpr int32_t FirstGeneral = 91, Partner = 81;
inline constexpr int32_t PartnerSchool = 98, GeneralSchool = 99;
inline constexpr int32_t TopLayer = 19;
}  // namespace Skill

inline constexpr int32_t SchoolCount = 6;
inline constexpr int32_t MapCount = 8;  // and as many mines
inline constexpr int32_t GatesPerMap = 2;

const ConfigData_NET& config();
const PlacardLogout_NET& quitNotice();

const std::vector<ItemData_NET>& items();
const std::vector<ExchangeRules_NET>& exchangeRules();

const std::vector<WeaponData_NET>& weapons();
const std::vector<WeaponUpData_NET>& weaponUpgrades();
const std::vector<WeaponSkillVOData>& weaponSkills();
const std::vector<WeaponBoxData_NET>& weaponBoxes();

const std::vector<FactionData_NET>& factions();
const std::vector<SkillData_NET>& skills();
const std::vector<SkillUpData_NET>& skillUpgrades();

const std::vector<MissionData_NET>& missions();
const std::vector<DailyMissionData_NET>& dailyMissions();
const std::vector<BonusMissionData_NET>& bonusMissions();
const std::vector<Daymission_NET>& routineTasks();
const std::vector<RecruitBaseNPCData>& gateKeepers();  // value2 is the map
const std::vector<CarbonTeamNpcVOData_NET>& bosses();

const std::vector<GroupMissionBase_NET>& unionMissions();
const std::vector<GroupSkillBase_NET>& unionFormations();

const std::vector<ShopData_NET>& shopGoods();
const std::vector<VipData_NET>& vipLevels();
const std::vector<GodData_NET>& gods();
const std::vector<MainMenuActivityData_NET>& activities();
const std::vector<ActDetailVOData>& activityDetails();
const std::vector<HortationVOData>& rewardTiers();

const std::vector<BusinessData_NET>& businesses();
const std::vector<PuppetData_NET>& woodenMen();
const std::vector<Roulette_NET>& roulettePrizes();

// The first row whose field has the value, or null: findRow(skills(), &SkillData_NET::skillId, request.skillId).
template <class Rows, class Row, class Field, class Value>
auto* findRow(Rows& rows, Field Row::*field, const Value& value) {
    const auto found = std::ranges::find(rows, value, field);
    return found == rows.end() ? nullptr : &*found;
}

const ItemData_NET* findItem(int32_t itemId);
const WeaponData_NET* findWeapon(std::string_view code);

}  // namespace bxxl::practice::world
