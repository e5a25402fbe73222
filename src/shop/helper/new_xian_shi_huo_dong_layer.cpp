#include "shop/helper/new_xian_shi_huo_dong_layer.h"

#include "engine/utf8.h"
#include "net/player_session.h"

namespace bxxl {
namespace {

constexpr size_t LongestContent = 255;  // bytes
constexpr float Margin = 50;
constexpr float ContentX = 154, ContentWidth = 500;
constexpr float BlockPitch = 160;
// The title stands this far above the background's middle; each later line this far below the one before it. The
// content's first line sits on the last.
constexpr float TitleRise = 35, NameDrop = 34, TimesDrop = 32, ContentDrop = 34;
// The background ends this far above the next block.
constexpr float FootRoom = 10;

}  // namespace

void NewXianShiHuoDongLayer::init() {
    for (const MainMenuActivityData_NET& activity : session().activities) addActivity(activity);
}

void NewXianShiHuoDongLayer::addActivity(const MainMenuActivityData_NET& activity) {
    constexpr TextStyle Content{.anchor = Anchor::TopLeft, .box = {ContentWidth, 0}};
    const auto text = makeLabel(std::string(engine::cutUtf8(activity.text3, LongestContent)), {}, Content);
    // A content longer than its line would run over the next block, so such a block grows by its further lines.
    const float line = makeLabel("活", {}, Content)->size().height;
    const float top = BlockPitch + std::max(0.f, text->size().height - line);

    View& block = addRow(top);
    const auto background = block.addPicture("LittleHelper/renwu_bg.png", {0, top}, {.anchor = Anchor::TopLeft});
    const Size natural = background->textureSize();
    if (top > BlockPitch && natural.height > 0) background->setScale(1.f, (top - FootRoom) / natural.height);
    // The lines keep their places from the top when the background grows.
    const float title = top - natural.height / 2 + TitleRise;
    block.addLabel(fmt::sprintf("活动倒计时:%d天", activity.value8), {natural.width / 2, title},
                   {.size = 24, .box = {260, 28}, .align = Align::Center});
    constexpr TextStyle half{.anchor = Anchor::Left, .maxWidth = 340};
    const float name = title - NameDrop;
    const float times = name - TimesDrop;
    const float content = times - ContentDrop;
    block.addLabel("活动名称:" + activity.name, {Margin, name},
                   {.anchor = Anchor::Left, .maxWidth = natural.width - 2 * Margin});
    block.addLabel("开始时间:" + activity.text4, {Margin, times}, half);
    block.addLabel("结束时间:" + activity.text5, {400, times}, half);
    block.addLabel("活动内容:", {Margin, content}, half);
    text->setPosition({ContentX, content + line / 2});
    block.addChild(text);
}

}  // namespace bxxl
