#include "shop/beginner/my_new_guide_layer.h"

#include "character/player_attribute.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int32_t GoStep = 92;
constexpr int32_t ClaimStep = 100;
constexpr int32_t LeaveStep = 101;
// The status bar covers the top of the screen down to its row of figures, so the tab and everything laid out from it
// stand this much lower, keeping their places to one another.
constexpr float BarDrop = 88;

bool taskDone() {
    return g_Player.guideStage != 0;
}

void leave() {
    screens().SwitchLayerWithId(ScreenId::NewGuide, ScreenId::MainMenu, true);
}

void menuTimeLimitCallBack() {
    if (!taskDone()) {
        leave();
        return screens().sceneToMission();
    }
    screens().reportGuideStep(ClaimStep);
    g_Player.guideStep = LeaveStep;
    screens().showLoading();
}

void menuChargeCallBack() {
    leave();
    screens().sceneToBlackShop();
}

void menuReturnCallBack() {
    if (g_Player.guideStep == LeaveStep) ++g_Player.guideStep;
    leave();
}

}  // namespace

void MyNewGuideLayer::init() {
    addBackdrop("Common/bg.png");
    // Drawn 1.3 and 1.2 times about their own points, the right panel would cover the left one and reach past the
    // right edge, so each is stretched over the part of the screen that it frames.
    addPanel("LittleHelper/LittleHelperbg2.png", {8, 90, 128, 410});
    addPanel("LittleHelper/LittleHelperbg3.png", {140, 90, 800, 410});
    addPicture("LittleHelper/LittleHelperUp.png", {70, 570 - BarDrop});
    addPicture("LittleHelper/LittleHelperDown.png", {70, 110});
    addButton({"LittleHelper/LittleHelperTileBtn.png", "LittleHelper/LittleHelperTileBtnSle.png"}, {65, 620 - BarDrop},
              menuTimeLimitCallBack)
        ->setScale(0.8f, 0.6f);
    addLabel("每日任务", {65, 620 - BarDrop}, {.size = 24, .z = 1})->setScale(0.8f);
    addButton({"LittleHelper/LittleHelperBtn1.png", "LittleHelper/LittleHelperBtn2.png"}, {70, 520 - BarDrop}, {},
              {.caption = "闯荡江湖"})
        ->setEnabled(false);

    addLabel(taskDone() ? "1/1" : "0/1", {165, 560 - BarDrop}, {.size = 24});
    addTextButton(taskDone() ? "领奖" : "前往", {400, 560 - BarDrop}, menuTimeLimitCallBack, 0.8f);
    addLabel("说明：在地图中，点击“江湖”进入世界完成一次闯荡\n奖励：获得屠龙刀（蓝品质）一把", {300, 540 - BarDrop},
             {.size = 20, .anchor = Anchor::Top, .box = {300, 0}});

    LayerManage::backBtn(*this, menuReturnCallBack);
    addLabel(fmt::sprintf("%s:%d", "元宝数", g_Player.gold), {240, 26}, {.size = 20, .z = 3});
    addButton(Pictures::standard(), {402, 36}, menuChargeCallBack, {.caption = "充值", .z = 3});
}

void MyNewGuideLayer::onEnter() {
    UpdataGuide();
}

void MyNewGuideLayer::UpdataGuide() {
    switch (g_Player.guideStep) {
        case GoStep:
        case ClaimStep: return screens().addShieldinglayer({350, 545 - BarDrop, 100, 30});
        case LeaveStep: return screens().addShieldinglayer({16, 18, 110, 40});
        default: return screens().removeShieldinglayer();
    }
}

}  // namespace bxxl
