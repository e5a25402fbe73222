#include "world/maps/home_layer.h"

#include <optional>

#include "character/player_attribute.h"
#include "platform/channels.h"
#include "ui/layer_manage.h"
#include "world/menu/menu_calls.h"

namespace bxxl {
namespace {

constexpr int CourtyardPriority = -127;  // before the full status bar, which lies over two of its buildings
constexpr float BarHeight = 100;
constexpr float GroundBottom = -80;
constexpr Point Start{0, -60};
constexpr int ChannelWithoutForum = 0;
constexpr std::array ChannelsWithoutCommunity{38, ChannelId::PayByRole, 117, ChannelId::UserCentre};

// clang-format off
void weaponCall() { screens().sceneToWeapon(); }
void businessCall() { screens().sceneToBusiness(); }
void mergerCallback() { screens().SceneToComposeLayer(); }
void skillCall() { screens().sceneToSkill(); }
void forumCall() { menu::menuEnterCommplatform(); }
void luntanCall() { enterBBS(); }
// clang-format on

struct GuideHole {
    int32_t step;
    Rect hole;
    std::optional<Point> position{};
};

constexpr GuideHole GuideHoles[] = {
    {102, {170, 470, 130, 100}, Point{0, 0}},
    {104, {170, 170, 130, 100}, Point{-350, 0}},
    {106, {16, 18, 110, 40}},
};

}  // namespace

HomeMapLayer::HomeMapLayer()
    : MapLayer(
          {.priority = CourtyardPriority, .lowestTouch = BarHeight, .fixedUntilStep = PlayerAttribute::GuideOver - 1}) {
}

void HomeMapLayer::init() {
    addGround("MapBg/scene9.jpg", GroundBottom);
    moveTo(Start);
    addBuilding({"武器", {455, 480, 166, 146}, "scene9_2.png", {538, 553}, weaponCall});
    addBuilding({"生意", {170, 460, 172, 143}, "scene9_1.png", {256, 526}, businessCall});
    addBuilding({"锻造房", {355, 280, 166, 146}, "scene9_4.png", {438, 353}, mergerCallback});
    addBuilding({"练功室", {501, 160, 180, 150}, "scene9_5.png", {587, 235}, skillCall});
    const int channel = getChannelId();
    if (std::ranges::count(ChannelsWithoutCommunity, channel) == 0) {
        addBuilding({"社区", {652, 315, 181, 120}, "scene9_4.png", {735, 355}, forumCall});
    }
    if (channel != ChannelWithoutForum) {
        addBuilding({"论坛", {20, 290, 171, 184}, "scene9_2.png", {95, 382}, luntanCall});
    }
}

void HomeMapLayer::UpdataGuide() {
    screens().removeShieldinglayer();
    const auto* row = std::ranges::find(GuideHoles, g_Player.guideStep, &GuideHole::step);
    if (row == std::end(GuideHoles)) return;
    if (row->position) moveTo(*row->position);
    screens().addShieldinglayer(row->hole);
}

void HomeLayer::init() {
    setClip(Rect{{0, 0}, ScreenSize});
    courtyard_ = add<HomeMapLayer>();
    LayerManage::backBtn(*this, [] { screens().HomeToScene(); });
    enableTouch(TouchPriority::Background);
}

}  // namespace bxxl
