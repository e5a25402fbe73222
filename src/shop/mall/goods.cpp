/*
 * Turns shop records into goods, draws them as cards and handles a press on their buy button.
 * goodsOnPage picks a page's records from the session's shop table and converts them with goodsOf;
 * addGoodsCard draws one and returns the parts that showAvailability later repaints. isAvailable
 * decides both the greying and whether a press may buy, so the two agree. Goods that take effect
 * at once are recognised throughout by having a servicePicture.
 */
#include "shop/mall/goods.h"

#include <charconv>

#include "character/catalog.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr Color PriceColor{232, 197, 115};
constexpr Color OfferColor = Colors::Red;
constexpr int32_t InGold = 1;
constexpr int32_t InPoints = 3;
constexpr float PriceGap = 4;

// Reads the digits at the start and ignores the rest, so "12abc" gives 12. Text that starts with
// no number, or with one too large for int32_t, gives 0.
int32_t leadingNumber(std::string_view text) {
    int32_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// The goods that take effect at once have fixed pictures; null for any other.
const char* servicePicture(int32_t type) {
    // The paths have no extension, because goodsOf adds ".png" for the normal picture and
    // "_BW.png" for the grey one.
    switch (type) {
        case GoodsType::FullBlood: return "Weapon/shop_energy";
        case GoodsType::FullQi: return "Weapon/shop_stamina";
        case GoodsType::AttributePoints: return "Weapon/shop_up3";
        case GoodsType::FullEnergy: return "Weapon/shop_hp";
        default: return nullptr;
    }
}

std::string packPicture(const ShopData_NET& record, int32_t price) {
    static const std::map<int32_t, int32_t> goldByPrice{{1, 10},   {5, 60},     {12, 150},  {20, 300},
                                                        {50, 800}, {100, 1700}, {500, 9000}};
    const bool recharge = static_cast<ShopPage>(record.value5) == ShopPage::Recharge;
    // Off the recharge page, a price missing from the table gives an empty path; without this
    // test, at() would throw. A price of 12 gives shop_rp150.png.
    if (!recharge && !goldByPrice.contains(price)) return {};
    return fmt::sprintf("Weapon/shop_rp%d.png", recharge ? record.value11 : goldByPrice.at(price));
}

}  // namespace

bool isAvailable(const ShopData& goods) {
    if (!servicePicture(goods.type)) return true;
    const auto page = static_cast<ShopPage>(goods.page);
    // Goods on the Points and Second pages are paid for with score, those on other pages with
    // gold.
    const int32_t purse = page == ShopPage::Points || page == ShopPage::Second ? g_Player.score : g_Player.gold;
    if (purse < goods.price) return false;
    switch (goods.type) {
        // A full gauge makes the goods useless: blood 100 of 100 is unavailable, 99 of 100 is
        // available. Attribute points have no such limit, so being able to afford them is enough.
        case GoodsType::FullBlood: return g_Player.blood < g_Player.bloodMax;
        case GoodsType::FullQi: return g_Player.gas < g_Player.gasMax;
        case GoodsType::FullEnergy: return g_Player.energy < g_Player.energyMax;
        default: return true;
    }
}

void menuBuyCallback(const ShopData& goods) {
    // Must come before the Pack test, which would otherwise swallow a press on a recharge pack of
    // that type. Packs on other pages do nothing here.
    if (static_cast<ShopPage>(goods.page) == ShopPage::Recharge) return screens().popupBlackShop(goods);
    if (goods.type == GoodsType::Pack || !isAvailable(goods)) return;
    // Goods without a service picture count as available, so they reach this popup whatever the
    // player owns; the popup does its own check of the purse.
    if (!servicePicture(goods.type)) return screens().popupShopShow(goods);
    send(pt_ROLE_BuyItem_REQ{.roleId = g_Player.roleId, .goodsId = goods.goodsId});
    screens().showLoading();
}

bool showsOffers(const ShopData& goods) {
    return static_cast<ShopPage>(goods.page) == ShopPage::Gold || static_cast<ShopPage>(goods.page) == ShopPage::Vip;
}

std::string priceText(const ShopData& goods) {
    // A recharge pack carries its price as ready-made text in the description.
    if (static_cast<ShopPage>(goods.page) == ShopPage::Recharge) return goods.description;
    if (goods.currency == InGold) {
        // With price 100 and currentPrice 80, the Gold page shows 80 and the Second page 100.
        return fmt::sprintf("%d%s", showsOffers(goods) ? goods.currentPrice : goods.price, "个元宝");
    }
    return fmt::sprintf("%d%s", goods.price, goods.currency == InPoints && !showsOffers(goods) ? "积分" : "个91豆");
}

std::string offerEnd(const ShopData& goods) {
    constexpr size_t YearLength = 5;  // "2026-"
    constexpr size_t DayLength = 5;   // "12-31"
    // The length test keeps substr from throwing on an empty or short date, which gives an empty
    // text instead.
    return goods.endDate.size() > YearLength ? goods.endDate.substr(YearLength, DayLength) : "";
}

namespace {

bool hasOfferLines(const ShopData& goods) {
    return showsOffers(goods) && (goods.currentPrice != goods.price || goods.stock > 0);
}

void addOffers(View& card, const ShopData& goods, Point price) {
    // Both labels are placed from the price's intended point, so they stay put when addGoodsCard
    // moves the price label aside.
    if (goods.currentPrice != goods.price) {
        card.addLabel("折", {price.x - 40, price.y + 10}, {.size = 24, .color = OfferColor});
        // On the price's own line it would run into the price, so it stands a line lower.
        card.addLabel(fmt::sprintf("截止至%s", offerEnd(goods)), {price.x + 40, price.y - 20},
                      {.size = 16, .color = OfferColor});
    }
    if (goods.stock > 0) {
        card.addLabel(fmt::sprintf("限量销售%d个", goods.stock), {18, 15},
                      {.size = 16, .color = OfferColor, .anchor = Anchor::Left});
    }
}

}  // namespace

std::optional<ShopData> goodsOf(const ShopData_NET& record) {
    ShopData goods{.goodsId = record.goodsId,
                   .type = record.value9,
                   .name = record.text3,
                   .currency = record.value6,
                   .page = record.value5,
                   .price = leadingNumber(record.text7),
                   .description = record.text4,
                   .itemId = leadingNumber(record.text10),
                   .carriedValue = record.value12,
                   .currentPrice = record.value13,
                   .stock = record.value14,
                   .endDate = record.text16,
                   .carriedText = record.text18,
                   .packText = record.text2};
    // Weapons are looked up by the whole of text10, other goods by the number it starts with.
    // Weapons return early, so they never get a service or pack picture.
    if (goods.type == GoodsType::Weapon) {
        const auto weapon = findWeapon(record.text10);
        if (!weapon) return std::nullopt;
        goods.picturePath = weapon->iconPath;
        return goods;
    }
    const auto item = findItem(goods.itemId);
    if (!item) return std::nullopt;
    goods.picturePath = goods.type == GoodsType::Pack ? packPicture(record, goods.price) : item->iconPath;
    // Replaces the item's own icon, but the item must still be in the tables for the goods to get
    // this far.
    if (const char* picture = servicePicture(goods.type)) {
        goods.picturePath = fmt::format("{}.png", picture);
        goods.greyPicturePath = fmt::format("{}_BW.png", picture);
    }
    return goods;
}

std::vector<ShopData> goodsOnPage(ShopPage page) {
    std::vector<ShopData> rows;
    for (const ShopData_NET& record : session().shopTable) {
        if (static_cast<ShopPage>(record.value5) != page) continue;
        // Records that goodsOf cannot resolve are left out without a gap; the others keep the
        // table's order.
        if (auto goods = goodsOf(record)) rows.push_back(std::move(*goods));
    }
    return rows;
}

GoodsRow addGoodsCard(View& parent, Point corner, const ShopData& goods, std::function<void(int32_t)> onBuy) {
    View& card = *parent.addGroup(corner);
    GoodsRow row{.goods = goods};
    row.background = card.addPicture("Weapon/shop_bg.png", {0, 0}, {.anchor = Anchor::BottomLeft});
    const bool small = goods.type == GoodsType::SmallItem || goods.type == GoodsType::Weapon;
    row.picture = card.addPicture(goods.picturePath, {67, 67}, {.scale = small ? 0.5f : 1.0f});
    const Point name{120, 110};
    card.addLabel(goods.name, name);
    const TextStyle priceStyle{.size = 18, .color = PriceColor};
    const bool recharge = static_cast<ShopPage>(goods.page) == ShopPage::Recharge;
    if (recharge) {
        card.addLabel(goods.description, {130, 70}, priceStyle);
    } else {
        // The price moves up from y 80 to y 90 when offer lines need the room below it.
        const Point price{name.x, name.y - (hasOfferLines(goods) ? 20 : 30)};
        const auto label = card.addLabel(priceText(goods), price, priceStyle);
        // A price is centred under the name; one that would reach over the picture starts just clear of it instead.
        const float clear = row.picture->bounds().right() + PriceGap;
        // Shifts the label by exactly the overlap. If the picture ends at 107, clear is 111; a
        // price 60 wide centred at 120 starts at 90, so its centre moves to 141 and its left edge
        // to 111.
        if (const float left = label->bounds().x; left < clear) label->setPosition({price.x + clear - left, price.y});
        if (showsOffers(goods)) addOffers(card, goods, price);
    }
    // The id is copied into the callback, so a press does not depend on the caller's goods still
    // existing.
    row.buy = card.addButton(
        recharge ? Pictures{"Common/goumai_normal.png", "Common/goumai_highlight.png"}
                 : Pictures{"Common/goumai_normal.png", "Common/goumai_highlight.png", "Common/goumai_BW.png"},
        {200, 30}, [onBuy = std::move(onBuy), id = goods.goodsId] { onBuy(id); });
    return row;
}

void showAvailability(const GoodsRow& row, const char* background, const char* greyBackground) {
    // Other goods have no grey picture path, so they must not get as far as the picture change
    // below.
    if (!servicePicture(row.goods.type)) return;
    const bool available = isAvailable(row.goods);
    row.background->setPicture(available ? background : greyBackground);
    row.picture->setPicture(available ? row.goods.picturePath : row.goods.greyPicturePath);
    if (row.buy) row.buy->setEnabled(available);
}

}  // namespace bxxl
