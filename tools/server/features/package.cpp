/*
 * Lists, uses and throws away the items a role holds. Using one item and using the whole stack
 * both go through use, which takes the items first, lets yieldOf apply what they bring, and then
 * builds the answer from the changed role. The Yield carries the message and the gains from the
 * effect to the answer, so the effects need not know its layout.
 */
#include <fmt/format.h>

#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world.h"

namespace bxxl::practice {
namespace {

enum class Extra : int32_t { None = 0, Love = 4 };

constexpr int32_t SilverPerGift = 5000;
constexpr int32_t LovePerRose = 10;

// What using an item brought, as the answer lists it.
struct Yield {
    std::string text;
    std::vector<RoleWeaponData_NET> weapons{};
    std::vector<RoleItemData_NET> items{};
    Body extra{Extra::None};
};

Yield applyEffect(Role& role, const STR_NUM& effect, int32_t count) {
    const int32_t amount = effect.count * count;
    if (effect.code == "bl" || effect.code == "blp") {
        // "bl" restores the amount times the count, so 50 used three times asks for 150; "blp"
        // asks for the full maximum whatever the count. The text is formatted afterwards and so
        // shows the new value.
        role.giveBlood(effect.code == "bl" ? amount : role.data.bloodMax);
        return {fmt::format("血恢复到{}点", role.data.blood)};
    }
    if (effect.code == "en" || effect.code == "enp") {
        role.giveEnergy(effect.code == "en" ? amount : role.data.energyMax);
        return {fmt::format("能量恢复到{}点", role.data.energy)};
    }
    if (effect.code == "el") {
        role.giveQi(amount);
        return {fmt::format("气恢复到{}点", role.data.qi)};
    }
    // The value flips between 1 and 2, so an even number of uses cancels out: three uses flip it
    // once, two leave it alone.
    if (effect.code == "sexmaker" && count % 2 == 1) role.data.value4 = role.data.value4 == 1 ? 2 : 1;
    return {"使用成功"};
}

Yield yieldOf(Role& role, const ItemData_NET& item, int32_t count) {
    switch (item.value4) {
        case world::ItemType::Effect: return applyEffect(role, item.effects.front(), count);
        case world::ItemType::WeaponGift:
            return {.text = fmt::format("获得{}X{}", world::findWeapon(world::Weapon::Spear)->name, count),
                    .weapons = {role.giveWeapon(world::Weapon::Spear, count)}};
        case world::ItemType::LoveGift:
            role.partner.value4 += LovePerRose * count;
            return {.text = fmt::format("爱情值增加{}点", LovePerRose * count),
                    .extra = Body(Extra::Love, GetTotalChargeData_NET{.value9 = role.partner.value4})};
        default:
            // Widened before multiplying, so a large stack can't overflow 32 bits. Ten items give
            // 50000 silver and ten potions.
            role.giveSilver(int64_t{SilverPerGift} * count);
            return {.text = fmt::format("获得{}银两、金创药X{}", int64_t{SilverPerGift} * count, count),
                    .items = {role.giveItem(world::Item::Potion, count)}};
    }
}

void use(Client& client, int32_t itemId, int32_t count) {
    Role& role = client.role();
    const ItemData_NET* item = world::findItem(itemId);
    if (!item || !item->value5) return client.refuse("这件物品不能使用");
    // The count is tested first because using a whole stack passes the held count, which may be 0.
    if (count <= 0 || !role.takeItem(itemId, count)) return client.refuse("物品不足");

    const Yield yield = yieldOf(role, *item, count);
    // The flag tells the reader whether the weapon block follows; the items below have their own
    // flag. Flag and block must stay in step.
    Body body(role.item(itemId), role.data, !yield.weapons.empty());
    if (!yield.weapons.empty()) body.add(role.attack, yield.weapons, std::vector<RoleWeaponData_NET>{});
    body.add(!yield.items.empty());
    if (!yield.items.empty()) body.add(yield.items);
    client.ok(body, yield.extra, yield.text);
}

void throwAway(Client& client, const pt_ROLE_ThrowItem_REQ& request) {
    Role& role = client.role();
    if (!role.takeItem(request.itemId, role.item(request.itemId).count)) return client.refuse("物品不足");
    client.ok(role.item(request.itemId));
}

}  // namespace

void addPackage(Server& server) {
    server.on<pt_ROLE_GetItem_REQ>([](Client& client, const auto&) { client.ok(client.role().items); });
    server.on<pt_ROLE_UseItem_REQ>([](Client& client, const auto& request) { use(client, request.itemId, 1); });
    server.on<pt_ROLE_UseItemAll_REQ>([](Client& client, const auto& request) {
        use(client, request.itemId, client.role().item(request.itemId).count);
    });
    server.on<pt_ROLE_ThrowItem_REQ>(throwAway);
}

}  // namespace bxxl::practice
