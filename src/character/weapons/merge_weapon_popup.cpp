/*
 * Lays the text given at construction over a small panel in the middle of the screen, with a
 * picture to the upper left.
 */
#include "character/weapons/merge_weapon_popup.h"

namespace bxxl {

void MergeWeaponPopup::init() {
    addPicture("Roulette/bxxl_nv.png", ScreenCenter + Point{-80, 185});
    addPicture("Common/popup_bg_s.png", ScreenCenter - Point{0, 30}, {.z = 1});
    addLabel(text_, ScreenCenter,
             {.size = 24,
              .color = Colors::Yellow,
              .box = {355, 250},
              .align = Align::Center,
              .vAlign = VAlign::Center,
              .z = 1});
}

}  // namespace bxxl
