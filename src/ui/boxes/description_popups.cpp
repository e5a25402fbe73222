/*
 * Fills two explanatory popups, one made of a school figure with a description picture, the other
 * of two texts on a stretched background.
 */
#include "ui/boxes/description_popups.h"

#include "character/player_attribute.h"
#include "ui/layer_manage.h"
#include "ui/picture_table.h"

namespace bxxl {

void PointDescPopup::init() {
    const Rect speaker =
        addPicture(schoolPicture(g_Player.school), {320, 480}, {.stretch = SchoolFigureSize})->bounds();
    // Anchored by its top left, the description hangs down from the figure's origin.
    addPicture(pointDescription(kind_), speaker.origin(), {.anchor = Anchor::TopLeft, .scale = 1.2f});
}

void PointDescPopup::onTouchOutside() {
    close();
    screens().changePointsData(0);
}

void MapDescPopup::init() {
    const auto picture = addPicture("MapBg/pass_desc.png", ScreenCenter);
    picture->setScale(1.3f, 1.5f);
    const Size face = picture->size();
    // The face is measured before stretching, hence the factor 1.5 on its height. A face of 400 by
    // 200 gives a text box of 360 by 300, and the green line starts 180 left of the centre and 110
    // below it.
    addLabel(text_, ScreenCenter - Point{0, 20},
             {.size = 22, .color = Colors::Yellow, .box = {face.width - 40, face.height * 1.5f}});
    // The line starts from the unstretched width, so it stands in from the stretched box's left edge.
    addLabel(fmt::sprintf("%s%d", "新场景解锁 获得升级礼包", number_),
             ScreenCenter - Point{face.width / 2 - 20, face.height * 1.5f / 2 - 40},
             {.size = 22, .color = Colors::Green, .anchor = Anchor::Left});
}

}  // namespace bxxl
