/*
 * Builds the mall's popups for buying goods, reporting a purchase and choosing between two
 * actions. ShopShowPopup sends the purchase request itself, while BlackShopPopup and PayPopup only
 * supply a question and two choices to ChoicePopup, whose buttons lead on to the payment calls.
 */
#include "shop/mall/shop_popups.h"

#include "character/catalog.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "platform/channels.h"
#include "shop/mall/goods.h"
#include "shop/payment/pay_paths.h"
#include "ui/layer_manage.h"
#include "ui/settings/sound_play.h"

namespace bxxl {
namespace {

void menuButtonOkCall(const ShopData& pack) {
    // Without a channel SDK, confirming has no effect beyond closing the popup.
    if (!hasChannelSdk()) return;
    // Joins server, role and channel: server 3, role 1001 and channel 75 give "3_1001_75".
    payForPack(pack, fmt::sprintf("%d_%d_%d", session().serverId, g_Player.roleId, getChannelId()));
}

}  // namespace

void ShopShowPopup::init() {
    const bool weapon = goods_.type == GoodsType::Weapon;
    const Rect area = addPicture("Common/popup_bg_s.png", ScreenCenter)->bounds();
    addLabel(weapon ? "特殊武器" : "特殊物品", {ScreenCenter.x, area.top() - 30}, {.size = 24, .color = Parchment});
    const Point picture{area.x + 70, area.top() - 90};
    addPicture(goods_.picturePath, picture);
    addLabel(goods_.name, picture + Point{120, 0},
             {.color = Colors::Yellow, .box = {120, 60}, .align = Align::Center, .vAlign = VAlign::Center});

    const int32_t purse = static_cast<ShopPage>(goods_.page) == ShopPage::Points ? g_Player.score : g_Player.gold;
    addButton({"Common/goumai_normal.png", "Common/goumai_highlight.png", "Common/goumai_BW.png"},
              picture + Point{270, 0}, [this] { menuBuyCallBack(); })
        ->setEnabled(purse >= goods_.currentPrice);
    // Weapons bring their description with the goods; other items take it from the item table, and
    // one missing there leaves the text blank.
    addLabel(weapon ? goods_.description : findItem(goods_.itemId).value_or(ItemData{}).description,
             {ScreenCenter.x, area.y + 40}, {.size = 18, .color = Colors::Yellow, .box = {355, 60}});
}

void ShopShowPopup::menuBuyCallBack() {
    send(pt_ROLE_BuyItem_REQ{.roleId = g_Player.roleId, .goodsId = goods_.goodsId});
    // The request has only been sent at this point; nothing here waits for the answer or closes
    // the popup.
    screens().showLoading();
    SoundPlay::BUYITEMEffectPlay();
}

ShopSucceedPopup::ShopSucceedPopup(int kind) {
    addPicture("Common/popup_bg_s.png", ScreenCenter);
    addLabel(kind == 0 ? "购买成功,已放进您的背包" : "购买成功,已放进您的武器库", ScreenCenter,
             {.size = 24, .color = Parchment});
}

ChoicePopup::ChoicePopup(std::string question, Choice left, Choice right, const TextStyle& style, double rise) {
    addPicture("Common/popup_bg_s.png", ScreenCenter);
    addLabel(std::move(question), ScreenCenter + Point{0, rise}, style);
    addChoice(std::move(left), {395, 240});
    addChoice(std::move(right), {565, 240});
}

void ChoicePopup::addChoice(Choice choice, Point position) {
    addTextButton(choice.caption, position, [this, action = std::move(choice.action)] {
        close();
        // A choice without an action, such as cancel, only closes the popup.
        if (action) action();
    });
}

// The pack is captured by value because the button is pressed long after the constructor's
// reference may have ended.
BlackShopPopup::BlackShopPopup(const ShopData& pack)
    : ChoicePopup(fmt::sprintf("您购买%s将会花费%s，确认购买吗？", pack.name, pack.description),
                  {"确定", [pack] { menuButtonOkCall(pack); }}, {"取消"}) {}

// The amount is fixed when the popup is built, but payerText() is read at the press.
PayPopup::PayPopup(int32_t amount)
    : ChoicePopup("选择支付方式", {"充值卡"}, {"支付宝", [amount] { payzifubao(amount, payerText()); }}) {}

}  // namespace bxxl
