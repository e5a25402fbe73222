#include "ui/boxes/description_popups.h"

#include "character/player_attribute.h"
#include "ui/layer_manage.h"
#include "ui/picture_table.h"

namespace bxxl {

void PointDescPopup::init() {
    const Rect speaker =
        addPicture(schoolPicture(g_Player.school), {320, 480}, {.stretch = SchoolFigureSize})->bounds();
    addPicture(pointDescription(kind_), speaker.origin(), {.anchor = Anchor::TopLeft, .scale = 1.2f});
}

void PointDescPopup::onTouchOutside() {
    close();
    screens().changePointsData(0);
}

void MapDescPopup::init() {
    const auto picture = addPicture("MapBg/pass_desc.png", ScreenCenter);
    picture->setScale(1.3f, 1.5f);
    const Rect area = picture->bounds();
    addLabel(text_, {area.x + 30, area.top() - 30},
             {.size = 22, .color = Colors::Yellow, .anchor = Anchor::TopLeft, .box = {area.width - 60, 0}});
    addLabel(fmt::sprintf("%s%d", "新场景解锁 获得升级礼包", number_), {area.x + 30, area.y + 40},
             {.size = 22, .color = Colors::Green, .anchor = Anchor::Left});
}

}  // namespace bxxl
