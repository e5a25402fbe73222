#include "shop/helper/activity_popup_layer.h"

#include "net/player_session.h"

namespace bxxl {
namespace {

constexpr float Margin = 24, LineHeight = 26, FootHeight = 16;

}  // namespace

void ActivityItemLayer::init() {
    for (const MainMenuActivityData_NET& activity : session().activities) addActivity(activity);
}

void ActivityItemLayer::addActivity(const MainMenuActivityData_NET& activity) {
    const float width = size().width - 2 * Margin;
    const auto text = makeLabel("活动内容:" + activity.text3, {Margin, FootHeight},
                                {.color = Parchment, .anchor = Anchor::BottomLeft, .box = {width, 0}});
    const std::string lines[] = {"活动名称:" + activity.name, "开始时间:" + activity.text4,
                                 "结束时间:" + activity.text5};
    float y = text->bounds().top() + LineHeight * std::size(lines);

    View& block = addRow(y + FootHeight);
    for (const std::string& line : lines) {
        block.addLabel(line, {Margin, y}, {.color = Parchment, .anchor = Anchor::TopLeft, .maxWidth = width});
        y -= LineHeight;
    }
    block.addChild(text);
    block.addPanel("Common/line.png", {Margin, 0, width, 4});
}

void ActivityPopupLayer::init() {
    const Rect area = addPicture("Common/popup_bg_b.png", ScreenCenter)->bounds();
    addLabel("活动", {ScreenCenter.x, area.top() - 40}, {.size = 26});
    setBox({area.x + 10, area.y + 20, area.width - 20, area.height - 85});
    add<ActivityItemLayer>(box());
}

}  // namespace bxxl
