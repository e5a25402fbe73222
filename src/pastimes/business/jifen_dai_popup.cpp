/*
 * Tells the player that the points bag is at its limit and offers to enlarge it for gold. If the
 * gold is enough, a request goes to the server; if not, a second box opens on top, which can be
 * dismissed by itself or leads to the shop.
 */
#include "pastimes/business/jifen_dai_popup.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int32_t EnlargingPrice = 100;
constexpr int GoldShortDepth = 10;

// Leaves the open layers one after another, and only then opens the shop.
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
    // Without a row the capacity reads 0, as front() on an empty list is undefined.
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
    // Exactly 100 is enough.
    if (g_Player.gold < EnlargingPrice) {
        addChild(engine::make<JifenDaiToBlackPopup>(), GoldShortDepth);
        return;
    }
    screens().showLoading();
    send(pt_ROLE_AddStealScoreLimit_REQ{.roleId = g_Player.roleId});
}

void JifenDaiToBlackPopup::init() {
    // The box's own layout, moved as one onto the shared box at the centre.
    constexpr Point Onto{240, -90};
    addPicture("Common/popup_bg_s.png", ScreenCenter);
    // The offset turns {240, 450} into {480, 360}, and the buttons land at {400, 270} and {570,
    // 270}.
    addLabel("元宝不足", Point{240, 450} + Onto, {.box = {350, 0}, .align = Align::Center});
    addTextButton(
        "取消", Point{160, 360} + Onto, [this] { removeFromParent(); }, 1, KeptCaption);
    addTextButton("充值", Point{330, 360} + Onto, goToTheMall, 1, KeptCaption);
}

}  // namespace bxxl
