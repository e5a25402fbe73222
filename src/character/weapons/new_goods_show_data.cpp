/*
 * Draws one weapon card in one of two forms, decided by the weapon's usable flag when the card is
 * made. A change of the weapon needs a new card.
 */
#include "character/weapons/new_goods_show_data.h"

namespace bxxl {

NewGoodsShowData::NewGoodsShowData(WeaponData weapon, Callback onTap)
    : weapon_(std::move(weapon)), onTap_(std::move(onTap)) {}

void NewGoodsShowData::init() {
    const Point center = CardSize.center();
    const Point namePlace{center.x, 16};
    const TextStyle nameStyle{.size = 18, .maxWidth = 100, .outlined = true};
    // Added before the lock is looked at, so a locked card can be chosen as well.
    addTapArea({{}, CardSize}, onTap_);
    if (!weapon_.usable) {
        addPicture("Weapon/zhuangbei_bg_lock.png", center);
        addLabel(fmt::sprintf("%s ", weapon_.name), namePlace, nameStyle);
        addLabel(fmt::sprintf("战斗力%d解锁", weapon_.unlockThreshold), {center.x, 42},
                 {.size = 18, .color = Colors::Red, .maxWidth = 100});
        // A locked card ends here, without icon or counts.
        return;
    }
    addPicture("Weapon/zhuangbei_bg.png", center);
    addPicture(weapon_.iconPath, center, {.stretch = {90, 90}});
    // Dark strips from 5 to 26 and from 83 to 104, behind the name at 16 and the equipped count at
    // 94.
    for (const float y : {5.f, 83.f}) addAt<engine::ColorLayer>({4, y}, Colors::Black, 170, Size{100, 21});
    addLabel(fmt::sprintf("%s:x%d", "已装备", weapon_.equipped), {102, 94},
             {.size = 15, .anchor = Anchor::Right, .maxWidth = 96, .outlined = true});
    addLabel(fmt::sprintf("%s x%d", weapon_.name, weapon_.owned), namePlace, nameStyle);
}

}  // namespace bxxl
