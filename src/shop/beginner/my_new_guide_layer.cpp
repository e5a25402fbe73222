#include "shop/beginner/my_new_guide_layer.h"

#include "character/player_attribute.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int32_t GoStep = 92;
constexpr int32_t ClaimStep = 100;
constexpr int32_t LeaveStep = 101;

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
    addPanel("LittleHelper/LittleHelperbg2.png", {20, 90, 170, 386});
    addPanel("LittleHelper/LittleHelperbg3.png", {204, 90, 736, 440});
    addPicture("LittleHelper/LittleHelperUp.png", {105, 450});
    addPicture("LittleHelper/LittleHelperDown.png", {105, 116});
    addButton({"LittleHelper/LittleHelperTileBtn.png", "LittleHelper/LittleHelperTileBtnSle.png"}, {105, 508},
              menuTimeLimitCallBack, {.caption = "每日任务"});
    addButton({"LittleHelper/LittleHelperBtn1.png", "LittleHelper/LittleHelperBtn2.png"}, {105, 396}, {},
              {.caption = "闯荡江湖", .size = 20, .scale = 1.2f})
        ->setEnabled(false);

    addLabel(taskDone() ? "1/1" : "0/1", {250, 470}, {.size = 24, .anchor = Anchor::Left});
    task_ = addTextButton(taskDone() ? "领奖" : "前往", {840, 470}, menuTimeLimitCallBack);
    addLabel("说明：在地图中，点击“江湖”进入世界完成一次闯荡\n奖励：获得屠龙刀（蓝品质）一把", {250, 420},
             {.anchor = Anchor::TopLeft, .box = {640, 0}});

    back_ = LayerManage::backBtn(*this, menuReturnCallBack);
    addLabel(fmt::sprintf("%s:%d", "元宝数", g_Player.gold), {240, 37}, {.z = 3});
    addButton(Pictures::standard(), {402, 37}, menuChargeCallBack, {.caption = "充值", .z = 3});
}

void MyNewGuideLayer::onEnter() {
    UpdataGuide();
}

void MyNewGuideLayer::UpdataGuide() {
    switch (g_Player.guideStep) {
        case GoStep:
        case ClaimStep: return screens().addShieldinglayer(task_->bounds());
        case LeaveStep: return screens().addShieldinglayer(back_->bounds());
        default: return screens().removeShieldinglayer();
    }
}

}  // namespace bxxl
