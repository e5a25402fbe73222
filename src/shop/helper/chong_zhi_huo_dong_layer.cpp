#include "shop/helper/chong_zhi_huo_dong_layer.h"

#include "engine/utf8.h"
#include "net/player_session.h"
#include "shop/helper/activity_kind.h"

namespace bxxl {
namespace {

constexpr size_t LongestName = 127;  // bytes
constexpr Color NameColor{246, 226, 143}, LineColor{120, 152, 215};
constexpr float HeadHeight = 64, FootHeight = 18;

}  // namespace

void ChongZhiHuoDongLayer::init() {
    for (const ActDetailVOData& activity : session().activityDetails) {
        if (activity.value3 == ActivityKind::Recharge) addActivity(activity);
    }
}

void ChongZhiHuoDongLayer::addActivity(const ActDetailVOData& activity) {
    const float width = size().width;
    const auto text = makeLabel("活动内容:" + activity.text5, {20, FootHeight},
                                {.anchor = Anchor::BottomLeft, .box = {width - 40, 0}});
    const float top = FootHeight + text->size().height + HeadHeight;

    View& block = addRow(top);
    const Point plate{90, top - 32};
    block.addPicture("LittleHelper/LittleHelperBtn5.png", plate);
    block.addLabel(std::string(engine::cutUtf8(activity.name, LongestName)), plate,
                   {.color = NameColor, .maxWidth = 120});
    block.addChild(text);
    block.add<engine::ColorLayer>(LineColor, 255, Size{width, 2});
}

}  // namespace bxxl
