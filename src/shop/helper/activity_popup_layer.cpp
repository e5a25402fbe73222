#include "shop/helper/activity_popup_layer.h"

#include "net/player_session.h"

namespace bxxl {
namespace {

constexpr float Left = 10, FirstDrop = 15, LineDrop = 22, Gap = 20;
constexpr float ContentCentre = 180, ContentWidth = 340, SeparatorCentre = 190;

}  // namespace

void ActivityItemLayer::init() {
    for (const MainMenuActivityData_NET& activity : session().activities) addActivity(activity);
}

// Drawn from the block's top down: three lines, the content under its caption, and the separator.
void ActivityItemLayer::addActivity(const MainMenuActivityData_NET& activity) {
    const TextStyle line{.color = Parchment, .anchor = Anchor::TopLeft};
    const auto content =
        makeLabel(activity.text3, {},
                  {.face = "Verdana-Bold", .color = Parchment, .anchor = Anchor::Top, .box = {ContentWidth, 0}});
    const std::string lines[] = {fmt::sprintf("%s:%s", "活动名称", activity.name),
                                 fmt::sprintf("%s:%s", "开始时间", activity.text4),
                                 fmt::sprintf("%s:%s", "结束时间", activity.text5)};
    // The caption and the content each take a line of their own under the end time: closer, they would overlap.
    const float captionDrop = FirstDrop + LineDrop * std::size(lines);
    const float contentDrop = captionDrop + LineDrop;
    const float height = contentDrop + content->bounds().height + Gap;

    View& block = addRow(height);
    float drop = FirstDrop;
    for (const std::string& text : lines) {
        block.addLabel(text, {Left, height - drop}, line);
        drop += LineDrop;
    }
    block.addLabel(fmt::sprintf("%s:", "活动内容"), {Left, height - captionDrop}, line);
    content->setPosition({ContentCentre, height - contentDrop});
    block.addChild(content);
    block.addPicture("Common/line.png", {SeparatorCentre, Gap / 2})->setScale(0.6f, 1);
}

void ActivityPopupLayer::init() {
    const Rect area = addPicture("Common/popup_bg_b.png", ScreenCenter)->bounds();
    addLabel("活动", {ScreenCenter.x, area.top() - 40}, {.size = 26})->setScale(0.8f);
    setBox({area.x + 10, area.y + 20, area.width - 20, area.height - 85});  // less 65 at the top, 20 at the bottom
    add<ActivityItemLayer>(box());
}

}  // namespace bxxl
