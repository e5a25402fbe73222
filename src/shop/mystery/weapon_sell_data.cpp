#include "shop/mystery/weapon_sell_data.h"

#include "character/catalog.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int32_t AnItem = 1;
constexpr int32_t AWeapon = 2;

std::optional<WeaponSellData> join(const PShopVOData_NET& offer) {
    WeaponSellData row{.stock = offer.value8 != 0 ? 0 : offer.value4,
                       .price = offer.value6,
                       .currency = offer.value7,
                       .weapon = offer.value2 == AWeapon,
                       .slotId = offer.slotId,
                       .code = offer.text3};
    if (const auto weapon = row.weapon ? findWeapon(row.code) : std::nullopt) {
        std::tie(row.name, row.iconPath, row.sortKey) = std::tie(weapon->name, weapon->iconPath, weapon->grade);
        std::tie(row.attack, row.defence) = std::tie(weapon->attack, weapon->defence);
        return row;
    }
    const auto item = offer.value2 == AnItem ? findItem(row.code) : std::nullopt;
    if (!item) return std::nullopt;
    row.name = item->name;
    row.iconPath = item->iconPath;
    row.sortKey = item->effect == ItemEffect::Blueprint ? int64_t{item->quality} + 3 : 1;
    return row;
}

}  // namespace

std::vector<WeaponSellData> WeaponSellData::onSale() {
    std::vector<WeaponSellData> rows;
    for (const PShopVOData_NET& offer : session().mysteryShopGoods) {
        if (auto row = join(offer)) rows.push_back(std::move(*row));
    }
    std::ranges::stable_sort(rows, std::greater{}, &WeaponSellData::sortKey);
    return rows;
}

void WeaponSellData::draw(View& card) const {
    const auto addFigure = [&](const char* icon, Point position, std::string text) {
        card.addPicture(icon, position, {.scale = 0.6f});
        card.addLabel(std::move(text), position + Point{18, 0}, {.size = 18, .anchor = Anchor::Left});
    };
    card.addPicture(iconPath, {133, 216});
    if (weapon) {
        addFigure("PlayerInfo/icon_5.png", {62, 136}, std::to_string(attack));
        addFigure("PlayerInfo/icon_6.png", {152, 136}, std::to_string(defence));
    }
    constexpr std::array currencies{"积分", "银两", "元宝"};
    const bool known = currency >= 1 && currency <= std::ssize(currencies);
    addFigure("PlayerInfo/icon_4.png", {84, 98}, known ? fmt::sprintf("%s:%d", currencies[currency - 1], price) : "");
    card.addLabel(fmt::sprintf("%s x%d", name, stock), {133, 58},
                  {.color = stock > 0 ? Colors::White : Colors::Red, .maxWidth = 220});
}

void WeaponSellData::choose() const {
    if (stock < 1) return;
    if (!weapon) {
        if (const auto item = findItem(code)) screens().popupItem(*item, ItemMode::MysteryShop, slotId);
    } else if (auto offered = findWeapon(code)) {
        offered->sellPrice = offered->price / 2;
        offered->price = price;
        screens().popupWeapon(*offered, WeaponPopupMode::MysteryShop, slotId, 1, currency);
    }
}

}  // namespace bxxl
