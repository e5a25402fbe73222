#include "character/weapons/merge_weapon_popup.h"

namespace bxxl {

void MergeWeaponPopup::init() {
    const Point center = ScreenCenter - Point{0, 30};
    addPicture("Roulette/bxxl_nv.png", ScreenCenter + Point{-80, 130});
    addPicture("Common/popup_bg_s.png", center);
    addLabel(
        text_, center,
        {.size = 24, .color = Colors::Yellow, .box = {355, 250}, .align = Align::Center, .vAlign = VAlign::Center});
}

}  // namespace bxxl
