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

// A question over two buttons. Either closes the popup, and then does its part, if it has one.
void addChoice(Popup& popup, std::string question, std::array<std::pair<const char*, Callback>, 2> choices) {
    popup.addPicture("Common/popup_bg_s.png", ScreenCenter);
    popup.addLabel(std::move(question), ScreenCenter + Point{0, 40},
                   {.size = 24, .box = {340, 0}, .align = Align::Center});
    for (double x = 395; auto& [caption, action] : choices) {
        popup.addTextButton(caption, {x, 240}, [&popup, action = std::move(action)] {
            popup.close();
            if (action) action();
        });
        x += 170;
    }
}

}  // namespace

void ShopShowPopup::init() {
    const bool weapon = goods_.type == GoodsType::Weapon;
    const Rect area = addPicture("Common/popup_bg_s.png", ScreenCenter)->bounds();
    addLabel(weapon ? "特殊武器" : "特殊物品", {ScreenCenter.x, area.top() - 34}, {.size = 24, .color = Parchment});
    addPicture(goods_.picturePath, {area.x + 84, 345});
    addLabel(goods_.name, {area.x + 148, 345}, {.color = Colors::Yellow, .anchor = Anchor::Left, .maxWidth = 140});

    const int32_t purse = static_cast<ShopPage>(goods_.page) == ShopPage::Points ? g_Player.score : g_Player.gold;
    addButton({"Common/goumai_normal.png", "Common/goumai_highlight.png", "Common/goumai_BW.png"},
              {area.right() - 84, 345}, [this] { menuBuyCallBack(); })
        ->setEnabled(purse >= goods_.currentPrice);
    addLabel(weapon ? goods_.description : findItem(goods_.itemId).value_or(ItemData{}).description,
             {ScreenCenter.x, 240}, {.size = 18, .color = Colors::Yellow, .box = {365, 76}});
}

void ShopShowPopup::menuBuyCallBack() {
    send(pt_ROLE_BuyItem_REQ{.roleId = g_Player.roleId, .goodsId = goods_.goodsId});
    screens().showLoading();
    SoundPlay::BUYITEMEffectPlay();
}

ShopSucceedPopup::ShopSucceedPopup(int kind) {
    addPicture("Common/popup_bg_s.png", ScreenCenter);
    addLabel(kind == 0 ? "购买成功,已放进您的背包" : "购买成功,已放进您的武器库", ScreenCenter,
             {.size = 24, .color = Parchment});
}

BlackShopPopup::BlackShopPopup(const ShopData& pack) {
    const auto menuButtonOkCall = [pack] {
        if (hasChannelSdk())
            payForPack(pack, fmt::sprintf("%d_%d_%d", session().serverId, g_Player.roleId, getChannelId()));
    };
    addChoice(*this, fmt::sprintf("您购买%s将会花费%s，确认购买吗？", pack.name, pack.description),
              {{{"确定", menuButtonOkCall}, {"取消", nullptr}}});
}

PayPopup::PayPopup(int32_t amount) {
    addChoice(*this, "选择支付方式",
              {{{"充值卡", nullptr}, {"支付宝", [amount] { payzifubao(amount, payerText()); }}}});
}

}  // namespace bxxl
