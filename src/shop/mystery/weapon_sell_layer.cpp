#include "shop/mystery/weapon_sell_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "shop/mystery/weapon_sell_data.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int32_t RefreshPrice = 99;
// The panel has three frames, and the offers do not scroll: a fourth lies over the first, and so on.
constexpr size_t FrameCount = 3;
constexpr Rect OffersArea{26, 90, 908, 370};
constexpr int32_t TownGuideStep = 218;

void getSelldata() {
    screens().showLoading();
    send(pt_ROLE_GetPShop_REQ{.roleId = g_Player.roleId});
}

void menuPopMsgCallback(int choice) {
    if (choice != 1) return;
    screens().showLoading();
    send(pt_ROLE_PShopRefresh_REQ{.roleId = g_Player.roleId});
}

void menuPopMsgCallback2(int choice) {
    if (choice != 1) return;
    screens().SwitchLayerWithId(ScreenId::WeaponSell, ScreenId::MainMenu);
    screens().switchFromMainMenu(ScreenId::BlackShop, "商店");
}

void offerRefresh() {
    const std::string price = fmt::sprintf("需消耗%d元宝", RefreshPrice);
    if (g_Player.gold >= RefreshPrice) return screens().popMsgTwoBtn(menuPopMsgCallback, price);
    screens().popMsgTwoBtn(menuPopMsgCallback2, price + "\n元宝不足，是否充值？");
}

}  // namespace

void WeaponSellLayer::init() {
    addBackdrop("Common/shop_bg_2.png");
    addPanel("Common/shop_bg_3.png", {18, 20, 925, 524});
    addButton({"Common/refresh_normal.png", "Common/refresh_selected.png"}, {866, 498}, offerRefresh);
    const auto notice = addLabel({}, {44, 498}, {.anchor = Anchor::Left});
    const auto show = [notice](int64_t left) {
        notice->setText(fmt::sprintf("%s.  %s:%s", "刷新将会更新商店物品，更新后可以从新购买", "下次刷新时间",
                                     formatCountdown(left)));
    };
    show(0);
    // The goods are asked for again on the tick that finds the count at zero; while the screen is away the count
    // stands still.
    const Countdown::Rules rules{.interval = 1,
                                 .ends = Countdown::Ends::OnTheTickAfterZero,
                                 .away = Countdown::Away::Waits,
                                 .writesAtStart = true,
                                 .writesBeforeCounting = false};
    renewal_ = add<Countdown>(rules, show, getSelldata);

    offers_ = addGroup();
    offers_->setClip(OffersArea);
    gold_ = addLabel({}, {50, 56}, {.size = 18, .anchor = Anchor::Left});
    points_ = addLabel({}, {220, 56}, {.size = 18, .anchor = Anchor::Left});
}

void WeaponSellLayer::onEnter() {
    screens().removeShieldinglayer();
    UpdataOwnMsg();
    getSelldata();
}

void WeaponSellLayer::onPlayerChanged() {
    UpdataOwnMsg();
}

void WeaponSellLayer::UpdataOwnMsg() {
    gold_->setText(fmt::sprintf("%s:%d", "元宝数", g_Player.gold));
    points_->setText(fmt::sprintf("%s:%d", "积分", g_Player.score));
}

void WeaponSellLayer::initWeaponSellData(int32_t secondsToRenewal) {
    // The running second is not shown. An overdue renewal only ends a running count with its next tick.
    if (secondsToRenewal > 0) {
        renewal_->start(secondsToRenewal - 1);
    } else {
        renewal_->set(secondsToRenewal);
    }
    const std::vector<WeaponSellData> rows = WeaponSellData::onSale();
    offers_->removeAllChildren();
    for (size_t index = 0; index < rows.size(); ++index) {
        View& card = *offers_->addGroup({39 + 308.0 * (index % FrameCount), 112});
        const Rect frame =
            card.addPicture("Common/mysterious_things.png", {}, {.anchor = Anchor::BottomLeft})->bounds();
        rows[index].draw(card);
        card.addTapArea(frame, [row = rows[index]] { row.choose(); });
    }
}

void WeaponSellLayer::menuReturnCallback() {
    if (g_Player.guideStep == TownGuideStep) screens().reportGuideStep(g_Player.guideStep++);
    screens().SwitchLayerWithId(ScreenId::WeaponSell, ScreenId::MainMenu, true);
}

}  // namespace bxxl
