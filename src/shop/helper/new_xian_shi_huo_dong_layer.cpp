#include "shop/helper/new_xian_shi_huo_dong_layer.h"

#include "engine/utf8.h"
#include "net/player_session.h"

namespace bxxl {
namespace {

constexpr size_t LongestContent = 255;  // bytes
constexpr float Margin = 50;
constexpr float ContentX = 154, ContentWidth = 500;
constexpr float BlockPitch = 160;
// Drops from the block's top to the middle of each line; the content's first line sits on the last.
constexpr float TitleDrop = 40, NameDrop = 74, TimesDrop = 106, ContentDrop = 140;
// The background ends this far above the next block.
constexpr float FootRoom = 10;

}  // namespace

void NewXianShiHuoDongLayer::init() {
    for (const MainMenuActivityData_NET& activity : session().activities) addActivity(activity);
}

void NewXianShiHuoDongLayer::addActivity(const MainMenuActivityData_NET& activity) {
    const float width = size().width;
    constexpr TextStyle Content{.anchor = Anchor::TopLeft, .box = {ContentWidth, 0}};
    const auto text = makeLabel(std::string(engine::cutUtf8(activity.text3, LongestContent)), {}, Content);
    // A content longer than its line would run over the next block, so such a block grows by its further lines.
    const float line = makeLabel("活", {}, Content)->size().height;
    const float top = BlockPitch + std::max(0.f, text->size().height - line);

    View& block = addRow(top);
    const auto background = block.addPicture("LittleHelper/renwu_bg.png", {0, top}, {.anchor = Anchor::TopLeft});
    const float natural = background->textureSize().height;
    if (top > BlockPitch && natural > 0) background->setScale(1.f, (top - FootRoom) / natural);
    block.addLabel(fmt::sprintf("活动倒计时:%d天", activity.value8), {width / 2, top - TitleDrop},
                   {.size = 24, .box = {260, 28}, .align = Align::Center});
    constexpr TextStyle half{.anchor = Anchor::Left, .maxWidth = 340};
    block.addLabel("活动名称:" + activity.name, {Margin, top - NameDrop},
                   {.anchor = Anchor::Left, .maxWidth = width - 2 * Margin});
    block.addLabel("开始时间:" + activity.text4, {Margin, top - TimesDrop}, half);
    block.addLabel("结束时间:" + activity.text5, {400, top - TimesDrop}, half);
    block.addLabel("活动内容:", {Margin, top - ContentDrop}, half);
    text->setPosition({ContentX, top - ContentDrop + line / 2});
    block.addChild(text);
}

}  // namespace bxxl
