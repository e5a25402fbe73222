#include "character/weapons/new_goods_show_data.h"

namespace bxxl {

NewGoodsShowData::NewGoodsShowData(WeaponData weapon, Callback onTap)
    : weapon_(std::move(weapon)), onTap_(std::move(onTap)) {}

void NewGoodsShowData::init() {
    const Point center = CardSize.center();
    // The cards stand 114 apart and are 108 high, so the equipped count and the name are kept within the card: above
    // it or below it they would lie on the neighbouring cards.
    const Point namePlace{center.x, 16};
    const TextStyle nameStyle{.size = 20, .maxWidth = 104, .outlined = true};
    addTapArea({{}, CardSize}, onTap_);
    if (!weapon_.usable) {
        addPicture("Weapon/zhuangbei_bg_lock.png", center, {.z = 1});
        addLabel(fmt::sprintf("%s ", weapon_.name), namePlace, nameStyle);
        addLabel(fmt::sprintf("战斗力%d解锁", weapon_.unlockThreshold), {65, 85},
                 {.size = 18, .color = Colors::Red, .maxWidth = 86, .z = 8});
        return;
    }
    addPicture("Weapon/zhuangbei_bg.png", center, {.z = 1});
    addPicture(weapon_.iconPath, center, {.stretch = {90, 90}, .z = 2});
    addLabel(fmt::sprintf("%s:x%d", "已装备", weapon_.equipped), {104, 94},
             {.size = 18, .anchor = Anchor::Right, .maxWidth = 100, .outlined = true, .z = 3});
    addLabel(fmt::sprintf("%s x%d", weapon_.name, weapon_.owned), namePlace,
             {.size = 20, .maxWidth = 104, .outlined = true, .z = 3});
}

}  // namespace bxxl
