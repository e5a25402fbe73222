/*
 * Sells goods for gold or points and hands out VIP gifts. A purchase looks up the goods, takes the
 * price and then applies what was bought. The VIP record and the levels already claimed are kept
 * in the role's state.
 */
#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world.h"

namespace bxxl::practice {
namespace {

enum GoodsType : int32_t { FullBlood = 1, FullQi = 2, AttributePoints = 3, AWeapon = 6, FullEnergy = 7 };
constexpr int32_t InPoints = 3;

void buy(Client& client, const pt_ROLE_BuyItem_REQ& request) {
    const ShopData_NET* goods = world::findRow(world::shopGoods(), &ShopData_NET::goodsId, request.goodsId);
    if (!goods) return client.refuse("没有这件商品");
    Role& role = client.role();
    const bool points = goods->value6 == InPoints;
    // Only one of the two calls runs, and it takes the price as well as testing it, so every
    // refusal has to come before the switch.
    if (points ? !role.spendScore(goods->value13) : !role.spendGold(goods->value13)) {
        return client.refuse(points ? "积分不足" : "元宝不足");
    }
    // The leading number tells what follows: 0 nothing, as the change is in role.data, 1 an item,
    // 2 a weapon.
    Body gain(0);
    switch (goods->value9) {
        case FullBlood: role.giveBlood(role.data.bloodMax); break;
        case FullQi: role.giveQi(role.data.qiMax); break;
        case FullEnergy: role.giveEnergy(role.data.energyMax); break;
        case AttributePoints: role.data.freePoints += 3; break;
        case AWeapon: gain = Body(2, role.giveWeapon(goods->text10), false); break;
        // Here text10 must hold an item id in digits, since std::stoi throws on other text.
        default: gain = Body(1, role.giveItem(std::stoi(goods->text10))); break;
    }
    client.ok(role.data, gain);
}

struct Vip {
    ROLE_VipData_NET record{.vipPoints = 450, .vipLevel = 1, .value6 = 100};
    std::set<int32_t> claimed;
};

void claimVipGift(Client& client, const pt_ROLE_GainVipHor_REQ& request) {
    Vip& vip = client.role().state<Vip>();
    if (request.vipLevel > vip.record.vipLevel) return client.refuse("VIP等级不足");
    // insert tests and marks the claim in one step. The level check comes first, so a level that
    // is too high is not marked.
    if (!vip.claimed.insert(request.vipLevel).second) return client.refuse("礼包已经领取");
    client.ok(vip.record, client.role().giveItem(world::Item::InsightPill));
}

}  // namespace

void addMall(Server& server) {
    server.on<pt_ROLE_BuyItem_REQ>(buy);
    server.on<pt_ROLE_GetRoleVip_REQ>(
        [](Client& client, const auto&) { client.ok(client.role().state<Vip>().record); });
    server.on<pt_ROLE_GainVipHor_REQ>(claimVipGift);
    // The idle fight would use its energy only once the player has left.
    server.on<pt_ROLE_PreHold_REQ>([](Client& client, const auto&) { client.ok(client.role().state<Vip>().record); });
}

}  // namespace bxxl::practice
