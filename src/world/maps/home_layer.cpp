/*
 * Shows the player's home as a map picture with name plates and tappable areas, inside a screen
 * with a back button. A tapped area runs one of the small functions below, which open another
 * screen, the community menu or the BBS. The channel decides which plates and areas exist.
 * HomeLayer creates the courtyard in init() and hands guide refreshes to it, also on entering, so
 * init() has to come first.
 */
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
constexpr float BottomBelowTheMiddle = 240;  // of the picture, when the home is built
constexpr MapLayer::DragLimits Limits{478, 80, 660};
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
    : MapLayer({.priority = CourtyardPriority,
                .lowestTouch = BarHeight,
                .fixedUntilStep = PlayerAttribute::GuideOver - 1,
                .limits = Limits,
                .everyAreaHit = true,
                .clearsMaskOnEntering = false}) {}

void HomeMapLayer::init() {
    addGround("MapBg/scene9.jpg");
    const int channel = getChannelId();
    // True when the channel is not in the list. Each flag governs a plate and an area together:
    // channel 38 loses the community plate and the area that runs forumCall(), channel 0 the forum
    // plate and the area that runs luntanCall().
    const bool community = std::ranges::count(ChannelsWithoutCommunity, channel) == 0;
    const bool forum = channel != ChannelWithoutForum;
    addPlate("武器", {517, 510});
    addPlate("生意", {250, 465});
    addPlate("锻造房", {377, 450});
    addPlate("练功室", {545, 283});
    if (community) addPlate("社区", {642, 400});
    if (forum) addPlate("论坛", {125, 290});
    // The plates and the areas do not pair up: each area is named after the plate beside it.
    if (forum) addArea({"武器", {455, 480, 166, 146}, "scene9_2.png", {95, 382}, luntanCall});
    addArea({"生意", {170, 460, 172, 143}, "scene9_1.png", {228, 526}, businessCall});
    if (community) addArea({"锻造房", {355, 280, 166, 146}, "scene9_4.png", {735, 355}, forumCall});
    addArea({"练功室", {501, 160, 180, 150}, "scene9_5.png", {587, 235}, skillCall});
    addArea({"社区", {652, 315, 181, 120}, "scene9_4.png", {735, 355}, mergerCallback});
    addArea({"论坛", {20, 290, 171, 184}, "scene9_2.png", {95, 382}, weaponCall});
    setPosition(centred(BottomBelowTheMiddle));
}

void HomeMapLayer::UpdataGuide() {
    // The old mask goes first, so a step without a row leaves the courtyard unmasked.
    screens().removeShieldinglayer();
    const auto* row = std::ranges::find(GuideHoles, g_Player.guideStep, &GuideHole::step);
    if (row == std::end(GuideHoles)) return;
    // Holes are given in screen coordinates, so the map must be moved to fit. At step 104 it
    // shifts 350 to the left, and the hole at x 170 lies over map x 520, inside the area that runs
    // skillCall(). A row without a position leaves the map where it is.
    if (row->position) setPosition(*row->position);
    screens().addShieldinglayer(row->hole);
}

void HomeLayer::init() {
    courtyard_ = add<HomeMapLayer>();
    LayerManage::backBtn(*this, [] { screens().HomeToScene(); });
    enableTouch(TouchPriority::Background);
}

}  // namespace bxxl
