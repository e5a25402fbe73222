/*
 * Sells, buys back, forges and composes the weapons of a role. Purchases for gold, boxes included,
 * meet in buyForGold, and trades end in answerTrade, which reads the role after the change.
 * Forging and composing share one request, which forgeOrCompose splits by its code. The handlers
 * check first and change the role afterwards, and forging tries its costs on a copy, so a lack of
 * crystals halfway leaves the role's items as they were.
 */
#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world.h"

namespace bxxl::practice {
namespace {

using Weapons = std::vector<RoleWeaponData_NET>;
using Items = std::vector<RoleItemData_NET>;

constexpr int32_t QuickBuyGold = 10;
// The types run from 1 to this number. The table of attack shares in forge has one entry for each,
// so a new type needs both changed.
constexpr int32_t WeaponTypes = 3;

// Call it after the trade, since it reads the weapon's count and the money as they stand now.
void answerTrade(Client& client, const std::string& code) {
    const Role& role = client.role();
    client.ok(role.data, role.attack, role.weapon(code), Weapons{});
}

void buy(Client& client, const pt_ROLE_BuyWeapon_REQ& request) {
    const WeaponData_NET* row = world::findWeapon(request.weaponCode);
    // A price of 0 marks a weapon that isn't for sale, and a count below 1 would turn the payment
    // round.
    if (!row || row->value6 == 0 || request.count < 1) return client.refuse("这件兵器不卖");
    // Widened before multiplying: a price of 50000 times a count of 50000 is 2500000000, more than
    // an int32_t holds.
    if (!client.role().spendSilver(int64_t{row->value6} * request.count)) return client.refuse("银两不足");
    client.role().giveWeapon(request.weaponCode, request.count);
    answerTrade(client, request.weaponCode);
}

void buyForGold(Client& client, const std::string& code, int32_t gold) {
    if (!world::findWeapon(code)) return client.refuse("这件兵器不卖");
    if (!client.role().spendGold(gold)) return client.refuse("元宝不足");
    client.role().giveWeapon(code);
    answerTrade(client, code);
}

// A city's box holds a weapon of each type in turn, of the grade that the city sells.
void buyBox(Client& client, const pt_ROLE_BuyWeaponBox_REQ& request) {
    // Counts openings for one role, over the different boxes together. Being local, the type gives
    // this function a state of its own.
    struct Boxes {
        int32_t opened = 0;
    };
    const auto* box = world::findRow(world::weaponBoxes(), &WeaponBoxData_NET::boxId, request.boxId);
    if (!box) return client.refuse("没有这种宝箱");
    // Openings 0, 1, 2 and 3 give types 1, 2, 3 and 1 again.
    const int32_t type = 1 + client.role().state<Boxes>().opened++ % WeaponTypes;
    // The code is built from type and grade: type 2 with value4 of 3 makes we203.
    buyForGold(client, fmt::format("we{}0{}", type, box->value4), box->value5);
}

void sell(Client& client, const pt_ROLE_SellWeapon_REQ& request) {
    const WeaponData_NET* row = world::findWeapon(request.weaponCode);
    // The order matters: takeWeapon removes the weapon, so it runs only once the row is known to
    // exist.
    if (!row || !client.role().takeWeapon(request.weaponCode)) return client.refuse("你没有这件兵器");
    // Half the price, rounded down: 75 brings 37.
    client.role().giveSilver(row->value6 / 2);
    answerTrade(client, request.weaponCode);
}

// A weapon's slot is its place among the role's weapons of its type.
const WeaponUpData_NET* upgradeOf(const Role& role, const RoleWeaponData_NET& weapon) {
    // Counts the owned weapons of this type whose code is not above this one, itself included, so
    // slots begin at 1. A role with we101, we103 and we105 has we103 in slot 2, and gaining we102
    // would move it to slot 3.
    const auto slot = std::ranges::count_if(role.weapons, [&](const auto& entry) {
        return entry.second.value3 == weapon.value3 && entry.second.value5 > 0 && entry.first <= weapon.weaponCode;
    });
    for (const WeaponUpData_NET& row : world::weaponUpgrades()) {
        // Both ends of the level range belong to the row. Null means that no upgrade is listed for
        // this slot at this level.
        if (row.value2 == slot && row.value3 <= weapon.value7 && weapon.value7 <= row.value4) return &row;
    }
    return nullptr;
}

void forge(Client& client, const std::string& code) {
    Role& role = client.role();
    const WeaponUpData_NET* row = role.weapon(code).value5 > 0 ? upgradeOf(role, role.weapon(code)) : nullptr;
    if (!row) return client.refuse("这件装备锻造不了");

    // Crystals are taken from a copy, so running short at the third kind doesn't cost the first
    // two. Only the items are copied back.
    Role after = role;
    Items crystals;
    // The eight costs belong to crystal ids in a row from FirstCrystal, and the id moves on even
    // when a cost is 0. Costs of 2, 0 and 1 take two of the first crystal and one of the third.
    for (int32_t id = world::Item::FirstCrystal;
         const int32_t count :
         {row->value5, row->value6, row->value7, row->value8, row->value9, row->value10, row->value11, row->value12}) {
        if (count > 0 && !after.takeItem(id, count)) return client.refuse("晶石不足，去矿区挖一些再来吧");
        if (count > 0) crystals.push_back(after.item(id));
        ++id;
    }
    role.items = after.items;

    RoleWeaponData_NET& weapon = role.weapons.at(code);
    ++weapon.value7;
    // The gain is 16 times value2, split by type. With value2 of 3, type 1 adds 42 attack and 6
    // defence, type 2 adds 6 and 42, and type 3 adds 24 to both.
    const int32_t attackShare = std::array{14, 2, 8}.at(weapon.value3 - 1);  // of 16, by type
    role.attack.attack += row->value2 * attackShare;
    role.attack.defence += row->value2 * (16 - attackShare);
    client.ok(role.data, role.attack, Weapons{weapon}, crystals);
}

// The VIP centre makes up for missing materials.
enum class Shortfall { Refused, MadeUp };

// Materials name weapons and items in one field. Codes without this prefix are read as item
// numbers by std::stoi, so they must be digits.
bool isWeapon(const STR_NUM& material) {
    return material.code.starts_with("we");
}

int32_t owned(const Role& role, const STR_NUM& material) {
    return isWeapon(material) ? role.weapon(material.code).value5 : role.item(std::stoi(material.code)).count;
}

// Always told as a batch, the only answer that can carry new weapons.
void compose(Client& client, int32_t blueprintId, int32_t times, Shortfall shortfall) {
    Role& role = client.role();
    const ItemData_NET* blueprint = world::findItem(blueprintId);
    if (!blueprint || blueprint->products.empty() || times < 1 || role.item(blueprintId).count < times) {
        return client.refuse("图纸不足");
    }
    // Whole sets are counted by division: 7 owned at 3 apiece make 2 sets, which is lacking for 3
    // times. The amount in the recipe must not be 0.
    const auto lacking = [&](const STR_NUM& material) { return owned(role, material) / material.count < times; };
    if (shortfall == Shortfall::Refused && std::ranges::any_of(blueprint->effects, lacking)) {
        return client.refuse("材料不足");
    }

    // Taken before the lists are filled, so that the first item in the answer shows the blueprints
    // left.
    role.takeItem(blueprintId, times);
    Weapons spent, gained;
    Items items{role.item(blueprintId)};
    for (const STR_NUM& material : blueprint->effects) {
        if (isWeapon(material)) {
            // A negative count takes the material away through the same call that gives.
            spent.push_back(role.giveWeapon(material.code, -material.count * times));
        } else {
            items.push_back(role.giveItem(std::stoi(material.code), -material.count * times));
        }
    }
    for (const STR_NUM& product : blueprint->products)
        gained.push_back(role.giveWeapon(product.code, product.count * times));
    const MessageId answer =
        shortfall == Shortfall::MadeUp ? pt_ROLE_WeaponComposeFast_RESP::id : pt_ROLE_WeaponComposeAll_RESP::id;
    client.push(answer, role.data, role.attack, spent, gained, spent, items);
}

// The code is a weapon to forge or a blueprint to compose; the crystal merge sends none.
void forgeOrCompose(Client& client, const pt_ROLE_WeaponCompose_REQ& request) {
    if (world::findWeapon(request.code)) return forge(client, request.code);
    // Ids are compared as text because a code that is no number then simply matches nothing, where
    // std::stoi would throw.
    for (const ItemData_NET& item : world::items()) {
        if (std::to_string(item.itemId) == request.code) return compose(client, item.itemId, 1, Shortfall::Refused);
    }
    client.refuse("炉火未旺，改日再来吧");
}

}  // namespace

// Quick composing is the one route that passes MadeUp; single and batch composing refuse when
// materials are short.
void addWeapons(Server& server) {
    server.on<pt_ROLE_GetWeapon_REQ>([](Client& client, const auto&) { client.ok(client.role().weapons); });
    server.on<pt_ROLE_BuyWeapon_REQ>(buy);
    server.on<pt_ROLE_BuyWeaponFast_REQ>(
        [](Client& client, const auto& request) { buyForGold(client, request.weaponCode, QuickBuyGold); });
    server.on<pt_ROLE_BuyWeaponBox_REQ>(buyBox);
    server.on<pt_ROLE_SellWeapon_REQ>(sell);
    server.on<pt_ROLE_WeaponCompose_REQ>(forgeOrCompose);
    server.on<pt_ROLE_WeaponComposeFast_REQ>(
        [](Client& client, const auto& request) { compose(client, request.blueprintId, 1, Shortfall::MadeUp); });
    server.on<pt_ROLE_WeaponComposeAll_REQ>([](Client& client, const auto& request) {
        compose(client, request.blueprintId, request.count, Shortfall::Refused);
    });
}

}  // namespace bxxl::practice
