/*
 * Lays out one weapon's name, icon and two figures on a small centred frame, all placed from the
 * corner of that frame.
 */
#include "character/weapons/nmgv_popup.h"

#include "ui/layer_manage.h"

namespace bxxl {

void NmgvPopup::init() {
    const Rect frame = addPicture("Common/popup_bg_s.png", ScreenCenter)->bounds();
    // Heights grow upwards, so the negative offsets below lead down into the frame.
    const Point topLeft{frame.x, frame.top()};
    addChild(LayerManage::createLabel("获得\"" + weapon_.name + "\"", topLeft + Point{frame.width / 2, -30},
                                      Anchor::Center));
    addPicture(weapon_.iconPath, topLeft + Point{100, -120});
    const TextStyle figure{.size = 24, .color = Parchment, .anchor = Anchor::Left};
    addLabel(fmt::sprintf("%s  %d", "攻击", weapon_.attack), topLeft + Point{170, -100}, figure);
    addLabel(fmt::sprintf("%s  %d", "防御", weapon_.defence), topLeft + Point{170, -150}, figure);
}

}  // namespace bxxl
