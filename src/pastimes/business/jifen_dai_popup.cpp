#include "pastimes/business/jifen_dai_popup.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int32_t EnlargingPrice = 100;
constexpr int GoldShortDepth = 10;

void goToTheMall() {
    screens().closeBusinessPopup();
    screens().detailBack();
    screens().friendToScene();
    screens().sceneToBlackShop();
}

}  // namespace

void JifenDaiPopup::init() {
    const auto& totals = session().rechargeRows;
    addBox("Common/popup_bg_s.png");
    addLabel(fmt::sprintf("积分袋容量为%d", totals.empty() ? 0 : totals.front().value14), {480, 440},
             {.box = {350, 0}, .align = Align::Center});
    const TextStyle line{.anchor = Anchor::Left, .box = {350, 0}};
    addLabel("每日偷取的积分为积分袋容量上限", {310, 400}, line);
    addLabel("是否增加积分袋容量上限,100元宝加100积分?", {310, 360}, line);
    addButton(Pictures::standard(), {360, 220}, [this] { close(); },
              {.caption = "明天再偷", .size = 20, .scale = 1.2f});
    addButton(Pictures::standard(), {600, 220}, [this] { enlarge(); },
              {.caption = "购买100积分", .size = 20, .scale = 1.2f});
}

void JifenDaiPopup::enlarge() {
    if (g_Player.gold < EnlargingPrice) {
        addChild(engine::make<JifenDaiToBlackPopup>(), GoldShortDepth);
        return;
    }
    screens().showLoading();
    send(pt_ROLE_AddStealScoreLimit_REQ{.roleId = g_Player.roleId});
}

void JifenDaiToBlackPopup::init() {
    addPicture("Common/popup_bg_s.png", ScreenCenter);
    addLabel("元宝不足", {480, 360}, {.size = 24, .color = Parchment});
    addTextButton(
        "取消", {395, 250}, [this] { removeFromParent(); }, 1, KeptCaption);
    addTextButton("充值", {565, 250}, goToTheMall, 1, KeptCaption);
}

}  // namespace bxxl
