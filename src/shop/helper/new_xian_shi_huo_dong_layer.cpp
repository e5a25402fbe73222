#include "shop/helper/new_xian_shi_huo_dong_layer.h"

#include "engine/utf8.h"
#include "net/player_session.h"

namespace bxxl {
namespace {

constexpr size_t LongestContent = 255;  // bytes
constexpr float Margin = 50, HeadHeight = 126, FootHeight = 32;
constexpr float ContentX = 154, ContentWidth = 500;

}  // namespace

void NewXianShiHuoDongLayer::init() {
    for (const MainMenuActivityData_NET& activity : session().activities) addActivity(activity);
}

void NewXianShiHuoDongLayer::addActivity(const MainMenuActivityData_NET& activity) {
    const float width = size().width;
    const auto text = makeLabel(std::string(engine::cutUtf8(activity.text3, LongestContent)), {ContentX, FootHeight},
                                {.anchor = Anchor::BottomLeft, .box = {ContentWidth, 0}});
    const float top = FootHeight + std::max(text->size().height, 24.f) + HeadHeight;

    View& block = addRow(top);
    block.addPanel("LittleHelper/renwu_bg.png", {0, 8, width, top - 8});
    block.addLabel(fmt::sprintf("活动倒计时:%d天", activity.value8), {width / 2, top - 28}, {.size = 24});
    constexpr TextStyle half{.anchor = Anchor::TopLeft, .maxWidth = 340};
    block.addLabel("活动名称:" + activity.name, {Margin, top - 58},
                   {.anchor = Anchor::TopLeft, .maxWidth = width - 2 * Margin});
    block.addLabel("开始时间:" + activity.text4, {Margin, top - 92}, half);
    block.addLabel("结束时间:" + activity.text5, {400, top - 92}, half);
    block.addLabel("活动内容:", {Margin, top - HeadHeight}, half);
    block.addChild(text);
}

}  // namespace bxxl
