#include "shop/helper/chong_zhi_huo_dong_layer.h"

#include "engine/utf8.h"
#include "net/player_session.h"
#include "shop/helper/activity_kind.h"

namespace bxxl {
namespace {

constexpr size_t LongestName = 127;  // bytes
constexpr Color NameColor{246, 226, 143}, LineColor{120, 152, 215};
constexpr float FirstDrop = 32, NameX = 75, ContentDrop = 30, ContentX = 160, ContentWidth = 300, Gap = 40;
constexpr Size Separator{960, 2};
constexpr float Foot = 100;  // below the last block

}  // namespace

void ChongZhiHuoDongLayer::init() {
    float drop = FirstDrop;
    for (const ActDetailVOData& activity : session().activityDetails) {
        if (activity.value3 == ActivityKind::Recharge) drop += addActivity(activity, drop == FirstDrop);
    }
    SetTotalHeight(Foot + drop);
}

// A block under its title plate: the content wrapped beside the left margin, then a separator. Gives its height.
float ChongZhiHuoDongLayer::addActivity(const ActDetailVOData& activity, bool first) {
    const auto text =
        makeLabel("活动内容:" + activity.text5, {}, {.anchor = Anchor::TopLeft, .box = {ContentWidth, 0}});
    const float height = ContentDrop + text->size().height + Separator.height + Gap;
    // The first block also holds the gap above it.
    const float top = height + (first ? FirstDrop : 0);

    View& block = addRow(top);
    const Point plate{NameX, top - (first ? FirstDrop : 0)};
    block.addPicture("LittleHelper/LittleHelperBtn5.png", plate);
    block.addLabel(std::string(engine::cutUtf8(activity.name, LongestName)), plate,
                   {.color = NameColor, .box = {120, 24}, .align = Align::Center});
    text->setPosition({ContentX, plate.y - ContentDrop});
    block.addChild(text);
    block.addAt<engine::ColorLayer>({0, Gap}, LineColor, 255, Separator);
    return height;
}

}  // namespace bxxl
