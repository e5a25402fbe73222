/*
 * Fills the strip for one city's weapon box: updataData clears the old content, looks the box up
 * and adds its picture, button and labels, and changeDate then rewrites only the gold.
 */
#include "character/weapons/weapon_shop_box_layer.h"

#include "character/player_attribute.h"
#include "engine/utf8.h"
#include "net/player_session.h"

namespace bxxl {
namespace {

constexpr int32_t FirstBoxCity = 2;
constexpr size_t LongestDescription = 499;

// Of several rows for one city the last holds.
std::optional<NmgvData> boxOf(int32_t city) {
    std::optional<NmgvData> box;
    for (const WeaponBoxData_NET& row : session().weaponBoxTable) {
        if (row.value4 == city) box = NmgvData{row.boxId, row.value5, row.text3, row.text2, city};
    }
    return box;
}

}  // namespace

std::string WeaponShopBoxLayer::analysisStr(std::string text) {
    // One byte replaces one byte, so "a|b" becomes two lines without growing longer.
    std::ranges::replace(text, '|', '\n');
    return engine::cutUtf8(text, LongestDescription);
}

void WeaponShopBoxLayer::updataData(int32_t city) {
    removeAllChildren();
    // Without this, changeDate would go on writing to a removed label when the new city has no
    // box.
    gold_.reset();
    if (city < FirstBoxCity || city > PlayerAttribute::LastMap) return;
    if (const auto box = boxOf(city)) addBox(*box);
}

void WeaponShopBoxLayer::addBox(const NmgvData& box) {
    // Copies the id alone: the box belongs to updataData and is gone by the time of a tap.
    const auto menuOpenBoxCallback = [boxId = box.boxId] {
        send(pt_ROLE_BuyWeaponBox_REQ{.roleId = g_Player.roleId, .boxId = boxId});
    };
    addPicture("Weapon/weaponbox_bg.png", {0, 0}, {.anchor = Anchor::BottomLeft});
    addButton(fmt::sprintf("Weapon/weapon_box_%d.png", box.city), {54, 40}, menuOpenBoxCallback, {.scale = 0.62f});
    addLabel(fmt::sprintf("%d%s", box.price, "个元宝"), {152, 40}, {.color = {200, 200, 129}, .maxWidth = 106});
    addLabel(box.name, {220, 54}, {.size = 24, .anchor = Anchor::Left, .maxWidth = 180});
    gold_ = addLabel({}, {220, 24}, {.color = Colors::Green, .anchor = Anchor::Left, .maxWidth = 180});
    addLabel(analysisStr(box.description), {540, 40},
             {.color = Colors::Yellow, .box = {250, 72}, .vAlign = VAlign::Center});
    changeDate();
}

void WeaponShopBoxLayer::changeDate() {
    // There is no label while no box is shown, and entering the screen calls this all the same.
    if (gold_) gold_->setText(fmt::sprintf("%s:%d", "可用元宝", g_Player.gold));
}

}  // namespace bxxl
