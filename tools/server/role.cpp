/*
 * Keeps a role's purse, vitals, bag, weapons and level within their limits. Gains go through give,
 * which clamps, and payments through spend, which refuses what the role can't cover. Giving and
 * taking weapons both end in setWeaponCount, so that attack, defence and upkeep follow the
 * equipped copy. Without a stored record, item and weapon build an empty one from the world's
 * tables, and giving stores it.
 */
#include "tools/server/role.h"

#include <limits>

#include "tools/server/world.h"

namespace bxxl::practice {
namespace {

constexpr int32_t PointsPerLevel = 3;
constexpr int32_t FirstTownLevel = 5, LevelsPerMap = 20;

template <class T>
void give(T& value, int64_t amount, int64_t maximum = std::numeric_limits<T>::max()) {
    // Clamping the amount before adding keeps the sum from overflowing: with 90 of 100, 30 adds 10
    // and -200 takes 90.
    value = static_cast<T>(value + std::clamp<int64_t>(amount, -value, maximum - value));
}

template <class T>
bool spend(T& value, T amount) {
    // A negative amount is refused, since subtracting it would add.
    if (amount < 0 || amount > value) return false;
    value -= amount;
    return true;
}

}  // namespace

RoleItemData_NET Role::item(int32_t itemId) const {
    if (items.contains(itemId)) return items.at(itemId);
    const ItemData_NET* row = world::findItem(itemId);
    // Not stored, so asking about an item leaves the bag as it is.
    return {.value1 = id(), .itemId = itemId, .value3 = row ? row->value4 : 0};
}

RoleItemData_NET Role::giveItem(int32_t itemId, int32_t count) {
    RoleItemData_NET record = item(itemId);
    give(record.count, count);
    return items[itemId] = record;
}

bool Role::takeItem(int32_t itemId, int32_t count) {
    return items.contains(itemId) && spend(items.at(itemId).count, count);
}

RoleWeaponData_NET Role::weapon(const std::string& code) const {
    if (weapons.contains(code)) return weapons.at(code);
    const WeaponData_NET* row = world::findWeapon(code);
    return {.value1 = id(), .weaponCode = code, .value3 = row ? row->value5 : 0, .value4 = row ? row->value3 : 0};
}

RoleWeaponData_NET Role::giveWeapon(const std::string& code, int32_t count) {
    int32_t owned = weapon(code).value5;
    give(owned, count);
    setWeaponCount(code, owned);
    return weapon(code);
}

bool Role::takeWeapon(const std::string& code, int32_t count) {
    int32_t owned = weapon(code).value5;
    if (!spend(owned, count)) return false;
    setWeaponCount(code, owned);
    return true;
}

void Role::setWeaponCount(const std::string& code, int32_t count) {
    RoleWeaponData_NET record = weapon(code);
    const int32_t equipped = std::min(count, 1);
    if (const WeaponData_NET* row = world::findWeapon(code)) {
        // 1, 0 or -1: going from 0 to 2 copies adds the bonus once, 2 to 1 changes nothing, 1 to 0
        // takes it away.
        const int32_t change = equipped - record.value6;
        attack.attack += change * row->value8;
        attack.defence += change * row->value9;
        attack.amount3 += change * row->value7;  // upkeep
    }
    record.value5 = count;
    record.value6 = equipped;
    weapons[code] = record;
}

// clang-format off
void Role::giveSilver(int64_t amount) { give(data.silver, amount); }
void Role::giveGold(int32_t amount) { give(data.gold, amount); }
void Role::giveScore(int32_t amount) { give(data.score, amount); }
void Role::giveBlood(int32_t amount) { give(data.blood, amount, data.bloodMax); }
void Role::giveEnergy(int32_t amount) { give(data.energy, amount, data.energyMax); }
void Role::giveQi(int32_t amount) { give(data.qi, amount, data.qiMax); }

bool Role::spendSilver(int64_t amount) { return spend(data.silver, amount); }
bool Role::spendGold(int32_t amount) { return spend(data.gold, amount); }
bool Role::spendScore(int32_t amount) { return spend(data.score, amount); }
bool Role::spendEnergy(int32_t amount) { return spend(data.energy, amount); }
bool Role::spendQi(int32_t amount) { return spend(data.qi, amount); }
// clang-format on

bool Role::giveExp(int32_t amount) {
    const int32_t before = data.level;
    give(data.exp, amount);
    // One gain can bring several levels: at level 1 with expMax 10, 35 points leave 25, then 5 at
    // level 3, whose expMax is 30.
    while (data.exp >= data.expMax) {
        data.exp -= data.expMax;
        data.expMax = expToLeave(++data.level);
        data.freePoints += PointsPerLevel;
    }
    if (data.level >= FirstTownLevel) {
        // Level 5 gives map 2, level 40 map 3 and level 140 map 8; max keeps any higher progress
        // already reached.
        data.mapProgress = std::max(data.mapProgress, std::clamp(1 + data.level / LevelsPerMap, 2, world::MapCount));
    }
    return data.level > before;
}

}  // namespace bxxl::practice
