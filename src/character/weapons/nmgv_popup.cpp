#include "character/weapons/nmgv_popup.h"

namespace bxxl {

void NmgvPopup::init() {
    const Rect frame = addPicture("Common/popup_bg_s.png", ScreenCenter)->bounds();
    const Point topLeft{frame.x, frame.top()};
    addLabel("获得\"" + weapon_.name + "\"", topLeft + Point{frame.width / 2, -46},
             {.size = 28, .color = Parchment, .maxWidth = frame.width - 60});
    addPicture(weapon_.iconPath, topLeft + Point{130, -155});
    const TextStyle figure{.size = 24, .color = Parchment, .anchor = Anchor::Left};
    addLabel(fmt::sprintf("%s  %d", "攻击", weapon_.attack), topLeft + Point{220, -130}, figure);
    addLabel(fmt::sprintf("%s  %d", "防御", weapon_.defence), topLeft + Point{220, -180}, figure);
}

}  // namespace bxxl
