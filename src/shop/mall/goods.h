#pragma once

#include <optional>
#include <vector>

#include "protocol/display/shop_data.h"
#include "ui/view.h"

namespace bxxl {

struct ShopData_NET;

enum class ShopPage { Vip = 0, Gold = 1, Second = 2, Recharge = 4, Points = 5 };

namespace GoodsType {
inline constexpr int32_t FullBlood = 1, FullQi = 2, AttributePoints = 3, Pack = 4, SmallItem = 5, Weapon = 6;
inline constexpr int32_t FullEnergy = 7;
}  // namespace GoodsType

// Nothing for goods whose item or weapon the tables lack.
std::optional<ShopData> goodsOf(const ShopData_NET& record);
std::vector<ShopData> goodsOnPage(ShopPage page);

// Whether goods that take effect at once are of use and affordable; other goods always are.
bool isAvailable(const ShopData& goods);
// Buys at once, opens the goods popup or the recharge confirmation, as the goods require.
void menuBuyCallback(const ShopData& goods);
bool showsOffers(const ShopData& goods);
std::string priceText(const ShopData& goods);
// The month and day of an offer's end date written "2026-12-31": what it has from its sixth character on, up to five.
std::string offerEnd(const ShopData& goods);

inline constexpr Size GoodsCardSize{280, 140};

// A goods row as drawn, with the parts that its availability changes.
struct GoodsRow {
    ShopData goods;
    std::shared_ptr<Sprite> background;
    std::shared_ptr<Sprite> picture;
    std::shared_ptr<Button> buy;  // none in the VIP mall, where the whole row is touched
};

// Draws a card from `corner` upwards with the button that buys it; `onBuy` is told the goods id.
GoodsRow addGoodsCard(View& parent, Point corner, const ShopData& goods, std::function<void(int32_t)> onBuy);
// Greys the goods that take effect at once when they are of no use or too dear; other rows are left as they are.
void showAvailability(const GoodsRow& row, const char* background = "Weapon/shop_bg.png",
                      const char* greyBackground = "Weapon/shop_bg_BW.png");

}  // namespace bxxl
