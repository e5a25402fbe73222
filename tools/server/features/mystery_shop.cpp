/*
 * Sells a short list of offers that belongs to the role and is kept in its Offers state. Viewing,
 * refreshing and buying all work on those rows, so a purchase lowers the stock that the next
 * answer shows. A paid refresh replaces the rows with a fresh copy of the other assortment, which
 * also restores its stock.
 */
#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world.h"

namespace bxxl::practice {
namespace {

enum Kind : int32_t { AnItem = 1, AWeapon = 2 };
enum Currency : int32_t { Points = 1, Silver = 2, Gold = 3 };
constexpr int32_t RefreshPrice = 99;
constexpr int32_t SecondsToRenewal = 1800;

// Two assortments take turns.
std::vector<PShopVOData_NET> assortment(int renewals) {
    // Renewals count from 0, so a role starts with the first list and its first refresh, counted
    // as 1, brings the second. The slot ids of the two lists don't overlap, so a request for a row
    // that has since been replaced finds nothing and is refused.
    if (renewals % 2 == 0) {
        return {{1, AnItem, "1", 2, 0, 500, Silver},
                {2, AWeapon, "we303", 1, 0, 120, Gold},
                {3, AnItem, "301", 1, 0, 300, Points},
                {4, AnItem, "1", 5, 0, 20, Points}};
    }
    return {{5, AWeapon, "we204", 1, 0, 90, Gold},
            {6, AnItem, "401", 6, 0, 2000, Silver},
            {7, AnItem, "37", 1, 0, 400, Points}};
}

struct Offers {
    int renewals = 0;
    std::vector<PShopVOData_NET> rows = assortment(0);
};

Body offersOf(Role& role) {
    return Body(role.id(), SecondsToRenewal, role.state<Offers>().rows);
}

bool pay(Role& role, const PShopVOData_NET& offer) {
    if (offer.value7 == Points) return role.spendScore(offer.value6);
    return offer.value7 == Silver ? role.spendSilver(offer.value6) : role.spendGold(offer.value6);
}

void buy(Client& client, const pt_ROLE_PShopBuy_REQ& request) {
    Role& role = client.role();
    PShopVOData_NET* offer = world::findRow(role.state<Offers>().rows, &PShopVOData_NET::slotId, request.slotId);
    if (!offer || offer->value4 == 0) return client.refuse("已经卖完了");
    // Payment comes after the stock check and before the stock drops: a sold-out row costs
    // nothing, and a failed payment leaves the stock as it was.
    if (!pay(role, *offer)) return client.refuse("余额不足");
    --offer->value4;
    Body gain(offer->value2);
    if (offer->value2 == AnItem) {
        gain.add(role.giveItem(std::stoi(offer->text3)));
    } else {
        gain.add(role.giveWeapon(offer->text3), 0, role.attack);
    }
    client.ok(role.data, offersOf(role), gain);
}

}  // namespace

void addMysteryShop(Server& server) {
    server.on<pt_ROLE_GetPShop_REQ>([](Client& client, const auto&) { client.ok(offersOf(client.role())); });
    server.on<pt_ROLE_PShopRefresh_REQ>([](Client& client, const auto&) {
        if (!client.role().spendGold(RefreshPrice)) return client.refuse("元宝不足");
        Offers& offers = client.role().state<Offers>();
        offers.rows = assortment(++offers.renewals);
        client.ok(client.role().data, offersOf(client.role()));
    });
    server.on<pt_ROLE_PShopBuy_REQ>(buy);
}

}  // namespace bxxl::practice
