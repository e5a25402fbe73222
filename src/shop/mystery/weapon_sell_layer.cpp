/*
 * Runs the mystery shop's screen: it draws the offers, counts down to their renewal and lets the
 * player renew them early for gold. Entering the screen only sends a request; the answer's handler
 * stores the offers in the session and calls initWeaponSellData, which restarts the count and
 * rebuilds the cards. When the count runs out, the same request goes out again, so the cycle keeps
 * itself going. The rows and their name lines are parallel lists and must be rebuilt together.
 */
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
constexpr Rect OffersArea{0, 56, 960, 360};
constexpr Size OfferFrame{266, 326};
constexpr int32_t TownGuideStep = 218;

void getSelldata() {
    screens().showLoading();
    send(pt_ROLE_GetPShop_REQ{.roleId = g_Player.roleId});
}

void menuPopMsgCallback(int choice) {
    // Only choice 1 goes ahead; the gold is not touched here, as the answer brings the role's new
    // figures.
    if (choice != 1) return;
    screens().showLoading();
    send(pt_ROLE_PShopRefresh_REQ{.roleId = g_Player.roleId});
}

void menuPopMsgCallback2(int choice) {
    if (choice != 1) return;
    // The mall is opened from the main menu, so the screen has to go back there first.
    screens().SwitchLayerWithId(ScreenId::WeaponSell, ScreenId::MainMenu);
    screens().switchFromMainMenu(ScreenId::BlackShop, "商店");
}

void offerRefresh() {
    const std::string price = fmt::sprintf("需消耗%d元宝", RefreshPrice);
    // Exactly 99 gold is enough. With less, the second callback leads to the mall instead of
    // asking for a renewal.
    if (g_Player.gold >= RefreshPrice) return screens().popMsgTwoBtn(menuPopMsgCallback, price);
    screens().popMsgTwoBtn(menuPopMsgCallback2, price + "\n元宝不足，是否充值？");
}

}  // namespace

void WeaponSellLayer::init() {
    addBackdrop("Common/shop_bg_2.png");
    addPanel("Common/shop_bg_3.png", {480 - 925 / 2.0, 284 - 528 / 2.0, 925, 528});
    addButton({"Common/refresh_normal.png", "Common/refresh_selected.png"}, {872, 515}, offerRefresh);
    // The callback below holds its own pointer to this label, which is why the label needs no
    // member.
    const auto notice = addLabel({}, {30, 515}, {.anchor = Anchor::Left});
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

    for (size_t index = 0; index < FrameCount; ++index) {
        // The frames start at x 38, 346 and 654; the cards use the same step of 308, from 40.
        addPicture("Common/mysterious_things.png", {38 + 308.0 * index, 73}, {.anchor = Anchor::BottomLeft});
    }
    offers_ = addGroup();
    offers_->setClip(OffersArea);
    gold_ = addLabel({}, {100, 40}, {.size = 18, .z = 5});
    points_ = addLabel({}, {240, 40}, {.size = 18, .z = 5});
}

void WeaponSellLayer::onEnter() {
    screens().removeShieldinglayer();
    // The figures are drawn at once from what is known of the player; the offers have to wait for
    // the answer.
    UpdataOwnMsg();
    getSelldata();
}

void WeaponSellLayer::UpdataOwnMsg() {
    gold_->setText(fmt::sprintf("%s:%d", "元宝数", g_Player.gold));
    points_->setText(fmt::sprintf("%s:%d", "积分", g_Player.score));
}

void WeaponSellLayer::restartCountdown(int32_t secondsToRenewal) {
    // The running second is not shown. An overdue renewal only ends a running count with its next tick.
    if (secondsToRenewal > 0) {
        // For 60 seconds the count starts at 59: the 59th tick brings it to zero, and the 60th
        // asks for the goods.
        renewal_->start(secondsToRenewal - 1);
    } else {
        renewal_->set(secondsToRenewal);
    }
}

void WeaponSellLayer::initWeaponSellData(int32_t secondsToRenewal) {
    restartCountdown(secondsToRenewal);
    rows_ = WeaponSellData::onSale();
    nameLines_.clear();
    offers_->removeAllChildren();
    for (size_t index = 0; index < rows_.size(); ++index) {
        // Past the third, goods share the three columns, each hiding the one before.
        View& card = *offers_->addGroup({40 + 308.0 * (index % FrameCount), OffersArea.top() - 268});
        // Only the last three cards show. Of five, indices 2, 3 and 4 pass, in columns 2, 0 and 1,
        // while 0 and 1 are hidden beneath them. With three or fewer, all show.
        card.setVisible(index + FrameCount >= rows_.size());
        nameLines_.push_back(rows_[index].draw(card));
        // The index is captured, not the row, so that a tap reads the row as it stands in rows_ at
        // that moment.
        card.addTapArea({{0, 0}, OfferFrame}, [this, index] { rows_[index].choose(); });
    }
}

void WeaponSellLayer::refreshSellList(int32_t secondsToRenewal) {
    restartCountdown(secondsToRenewal);
    for (const PShopVOData_NET& offer : session().mysteryShopGoods) {
        const auto row = std::ranges::find(rows_, offer.text3, &WeaponSellData::code);
        if (row == rows_.end()) continue;
        row->stock = offer.value8 != 0 ? 0 : offer.value4;
        row->showStock(*nameLines_[static_cast<size_t>(row - rows_.begin())]);
    }
}

void WeaponSellLayer::menuReturnCallback() {
    // The old step, 218, is what gets reported, while the player's own moves on to 219, so a
    // second return does not report it again.
    if (g_Player.guideStep == TownGuideStep) screens().reportGuideStep(g_Player.guideStep++);
    screens().SwitchLayerWithId(ScreenId::WeaponSell, ScreenId::MainMenu, true);
}

}  // namespace bxxl
