/*
 * Turns the session's mystery shop offers into rows that can be sorted, drawn and tapped. onSale
 * joins each offer with the weapon or item table and puts the highest sort key first; draw then
 * lays a row out on a card and hands back the name line, so that showStock can rewrite the stock
 * later without a redraw. A tap ends in choose, which looks the goods up again by code and opens
 * the matching popup.
 */
#include "shop/mystery/weapon_sell_data.h"

#include "character/catalog.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int32_t AnItem = 1;
constexpr int32_t AWeapon = 2;

std::optional<WeaponSellData> join(const PShopVOData_NET& offer) {
    // A nonzero value8 means nothing is left, whatever value4 says: 5 and 1 give a stock of 0,
    // drawn in red and deaf to taps.
    WeaponSellData row{.stock = offer.value8 != 0 ? 0 : offer.value4,
                       .price = offer.value6,
                       .currency = offer.value7,
                       .weapon = offer.value2 == AWeapon,
                       .slotId = offer.slotId,
                       .code = offer.text3};
    // A weapon whose code is not in the table falls through to the item lookup, which its kind
    // rules out, so the offer is dropped.
    if (const auto weapon = row.weapon ? findWeapon(row.code) : std::nullopt) {
        std::tie(row.name, row.iconPath, row.sortKey) = std::tie(weapon->name, weapon->iconPath, weapon->grade);
        std::tie(row.attack, row.defence) = std::tie(weapon->attack, weapon->defence);
        return row;
    }
    const auto item = offer.value2 == AnItem ? findItem(row.code) : std::nullopt;
    if (!item) return std::nullopt;
    row.name = item->name;
    row.iconPath = item->iconPath;
    // Blueprints rank by quality and other items share the lowest place: a blueprint of quality 4
    // gets 7, any other item 1. Weapons compete on the same scale with their grade.
    row.sortKey = item->effect == ItemEffect::Blueprint ? int64_t{item->quality} + 3 : 1;
    return row;
}

}  // namespace

std::vector<WeaponSellData> WeaponSellData::onSale() {
    std::vector<WeaponSellData> rows;
    for (const PShopVOData_NET& offer : session().mysteryShopGoods) {
        if (auto row = join(offer)) rows.push_back(std::move(*row));
    }
    // Stable, so that goods with equal keys keep the order in which the server sent them.
    std::ranges::stable_sort(rows, std::greater{}, &WeaponSellData::sortKey);
    return rows;
}

std::shared_ptr<Label> WeaponSellData::draw(View& card) const {
    const auto addNumber = [&](Point position, std::string text) {
        card.addLabel(std::move(text), position, {.size = 18, .anchor = Anchor::Left});
    };
    card.addPicture(iconPath, {133, 196});
    if (weapon) {
        card.addPicture("PlayerInfo/icon_5.png", {68, 141}, {.anchor = Anchor::Left, .scale = 0.4f});
        addNumber({83, 141}, std::to_string(attack));
        card.addPicture("PlayerInfo/icon_6.png", {138, 141}, {.anchor = Anchor::Left, .scale = 0.4f});
        addNumber({153, 141}, std::to_string(defence));
    }
    constexpr std::array currencies{"积分", "银两", "元宝"};
    // The currency counts from 1 and the array from 0; a value outside 1 to 3 leaves the price
    // line blank instead of reading past the array.
    const bool known = currency >= 1 && currency <= std::ssize(currencies);
    card.addPicture("PlayerInfo/icon_4.png", {88, 96}, {.scale = 0.5f});
    addNumber({108, 96}, known ? fmt::sprintf("%s:%d", currencies[currency - 1], price) : "");
    const auto nameLine = card.addLabel({}, {133, 76}, {.box = {130, 0}, .align = Align::Center});
    showStock(*nameLine);
    return nameLine;
}

void WeaponSellData::showStock(Label& nameLine) const {
    nameLine.setText(fmt::sprintf("%s x%d", name, stock));
    nameLine.setColor(stock > 0 ? Colors::White : Colors::Red);
}

void WeaponSellData::choose() const {
    if (stock < 1) return;
    if (!weapon) {
        if (const auto item = findItem(code)) screens().popupItem(*item, ItemMode::MysteryShop, slotId);
    } else if (auto offered = findWeapon(code)) {
        // The resale value is half the table's price, so it must be taken before the offer's price
        // replaces that. With 1000 in the table and an offer at 300, the popup gets 500 and 300;
        // the other way round it would get 150.
        offered->sellPrice = offered->price / 2;
        offered->price = price;
        screens().popupWeapon(*offered, WeaponPopupMode::MysteryShop, slotId, 1, currency);
    }
}

}  // namespace bxxl
