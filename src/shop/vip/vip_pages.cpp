/*
 * Builds the contents of three pages of the VIP centre: a level with its gift, the idle fight and
 * the mall. The level and idle pages read their figures from the session while being built and
 * keep them until built again. Claiming a gift and starting to idle both raise the loading screen
 * and send a request. The mall draws its rows once in init, then refreshes availability and gold
 * on entry.
 */
#include "shop/vip/vip_pages.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "shop/mall/black_shop_layer.h"
#include "shop/mall/shop_popups.h"
#include "ui/layer_manage.h"
#include "ui/widgets/freshman_help_msg_layer.h"
#include "ui/widgets/gauge.h"

namespace bxxl {
namespace {

constexpr int32_t FullIdleEnergy = 60;

ROLE_VipData_NET ownVip() {
    return session().vip.value_or(ROLE_VipData_NET{});
}

Pictures smallButton() {
    return {"LittleHelper/LittleHelperBtn3.png", "LittleHelper/LittleHelperBtn4.png"};
}

// The tab is chosen last, after the shop has been opened, and only if that screen has been built.
void openGoldPage() {
    screens().SwitchLayerWithId(ScreenId::Vip, ScreenId::MainMenu);
    screens().sceneToBlackShop();
    if (Screen* mall = screens().built(ScreenId::BlackShop)) mall->SetCurSelect(BlackShopLayer::GoldTab);
}

void startIdling() {
    screens().showLoading();
    send(pt_ROLE_PreHold_REQ{.roleId = g_Player.roleId});
}

// Asks before an idle fight that the energy will not last through.
class VipGuajiPopupLayer : public ChoicePopup {
public:
    VipGuajiPopupLayer()
        : ChoicePopup(
              fmt::sprintf("剩余精力不足%d,是否继续挂机?", FullIdleEnergy), {"确定", startIdling}, {"取消"},
              {.size = 24, .color = Parchment, .box = {220, 180}, .align = Align::Center, .vAlign = VAlign::Center},
              0) {}
};

// From 60 energy up idling starts at once; from 1 to 59, say 45, the player is asked first; at 0
// or below there is only a prompt and nothing is sent.
void offerIdling() {
    const int32_t energy = ownVip().value6;
    if (energy >= FullIdleEnergy) return startIdling();
    if (energy <= 0) return screens().popupPrompt(fmt::sprintf("%s%s", "剩余", "能量不足"));
    screens().openInstead<VipGuajiPopupLayer>(Slot::Prompt);
}

}  // namespace

namespace {

// The rows stand this far below their own places, so that the first clears the tabs under the status bar.
constexpr float InfoDrop = 50;
// Lowered by InfoDrop, this puts the foot of the gift strip at 383 - 50 = 333, and the
// description's height is worked out from the same figure.
constexpr float GiftRow = 383;

Pictures goButton() {
    return {"LittleHelper/LittleHelperBtn2.png", "LittleHelper/LittleHelperBtn1.png"};
}

}  // namespace

void VipInfoLayer::init() {
    addProgress();
    addPicture("Package/jifen_bg.png", {160, GiftRow - InfoDrop}, {.anchor = Anchor::BottomLeft})->setScale(0.9f, 0.7f);
    addPicture("Weapon/weapon_box_3.png", {170, 423 - InfoDrop}, {.anchor = Anchor::Left, .scale = 0.4f});
    addLabel(fmt::sprintf("%s%s", "VIP", "礼包"), {220, 423 - InfoDrop}, {.anchor = Anchor::Left});
    const auto claim = [level = level_] {
        screens().showLoading();
        send(pt_ROLE_GainVipHor_REQ{.roleId = g_Player.roleId, .vipLevel = level});
    };
    addChild(LayerManage::btnLable({370, 423 - InfoDrop}, "领取", claim, goButton()));

    const VipData_NET* row = lookUp(session().vipTable, level_);
    // The description keeps its foot and ends where the lowered gift row begins.
    constexpr Rect Description{180, 100, 278, 251};
    add<FreshmanHelpMsgLayer>(Rect{Description.x, Description.y, Description.width, GiftRow - InfoDrop - Description.y},
                              row ? row->text7 : "");
}

void VipInfoLayer::addProgress() {
    const ROLE_VipData_NET vip = ownVip();
    // Progress is measured against the next level's row; a level with none after it uses its own.
    // With neither row the label reads 0/100.
    const VipData_NET* goal = lookUp(session().vipTable, level_ + 1);
    if (!goal) goal = lookUp(session().vipTable, level_);

    addPicture("Package/jifen_bg.png", {160, 475 - InfoDrop}, {.anchor = Anchor::BottomLeft})->setScale(0.9f, 0.7f);
    addLabel(fmt::sprintf("%s%d", "VIP", vip.vipLevel), {170, 515 - InfoDrop}, {.size = 16, .anchor = Anchor::Left});
    addLabel(fmt::sprintf("%d/%d", goal ? vip.vipPoints : 0, goal ? goal->value2 : 100), {220, 535 - InfoDrop});
    addPicture("PlayerState/exp_prog_e.png", {220, 515 - InfoDrop}, {.anchor = Anchor::Left});
    const auto fill = addAt<Gauge>({220, 515 - InfoDrop}, "PlayerState/exp_prog_f.png");
    fill->setValue(vip.vipPoints, goal ? goal->value2 : 0);
    // Offered when the table has more rows than this page's level and the player is not above that
    // level. With three rows and a player at level 1, page 1 names VIP2 and page 2 VIP3, while
    // page 3 has no button.
    if (std::ssize(session().vipTable) > level_ && level_ >= vip.vipLevel) {
        const auto go = makeButton(
            goButton(), {370, 515 - InfoDrop}, openGoldPage,
            {.caption = fmt::sprintf("%s%s%d", "前往", "VIP", level_ + 1), .anchor = Anchor::Left, .scale = 0.8f});
        addChild(go);
    }
}

// openMall serves both the framed picture and the purchase button. The energy figure is fixed
// here, whereas offerIdling reads the energy afresh when pressed.
VipGuajiLayer::VipGuajiLayer(const Callback& openMall) {
    addButton("Merge/merge_wframe.png", {305, 405}, openMall, {.scale = 1.2f});
    addPicture("Weapon/dr009.png", {305, 405}, {.scale = 1.5f});
    addPicture("Common/vip_danyao_bg.png", {305, 285})->setScale(0.8f, 0.6f);
    addLabel(fmt::sprintf("%s%s:%d", "剩余", "精力", ownVip().value6), {305, 285}, {.size = 16});
    addChild(LayerManage::btnLable({230, 120}, "挂机", offerIdling, smallButton()));
    addChild(LayerManage::btnLable({380, 120}, "一键购买", openMall, smallButton()));
}

namespace {

// A row of the VIP mall, drawn down from its top edge; the whole row buys.
GoodsRow addVipGoodsRow(View& cell, const ShopData& goods) {
    constexpr Color PriceColor{232, 197, 115};
    constexpr TextStyle Offer{.size = 16, .color = Colors::Red, .anchor = Anchor::Left, .z = 6};
    View& row = *cell.addGroup({10, VipShopLayer::RowPitch});
    GoodsRow drawn{.goods = goods};
    drawn.background = row.addPicture("Weapon/shop_bg.png", {110, -45}, {.stretch = VipShopLayer::RowSize, .z = 5});
    const bool small = goods.type == GoodsType::SmallItem || goods.type == GoodsType::Weapon;
    drawn.picture = row.addPicture(goods.picturePath, {50, -45}, {.scale = small ? 0.5f : 1.0f, .z = 6});
    const bool discount = goods.currentPrice != goods.price;
    const bool tight = discount || goods.stock > 0;
    // A discount or limited stock tightens the step: name at -20, price at -40, offer end at -60,
    // stock at -80, all within the row's 90 units. Otherwise name and price sit at -30 and -60.
    // Stock without a discount moves up to -60.
    const double step = tight ? 20 : 30;
    const Point name{100, -step};
    row.addLabel(goods.name, name, {.anchor = Anchor::Left, .z = 6});
    Point line{name.x, name.y - step};
    row.addLabel(priceText(goods), line, {.size = 18, .color = PriceColor, .anchor = Anchor::Left, .z = 6});
    if (discount) {
        row.addLabel("折", {line.x - 40, line.y + 10}, {.size = 24, .color = Colors::Red, .z = 6});
        line.y -= 20;
        row.addLabel(fmt::sprintf("截止至%s", offerEnd(goods)), line, Offer);
    }
    if (goods.stock > 0) {
        line.y -= 20;
        row.addLabel(fmt::sprintf("限量销售%d个", goods.stock), line, Offer);
    }
    // goods is captured by value, since the vector it comes from in init is gone by the time of a
    // tap. The area spans -90 to 0, as the row hangs down from its origin.
    row.addTapArea({{0, -VipShopLayer::RowSize.height}, VipShopLayer::RowSize}, [goods] { menuBuyCallback(goods); });
    return drawn;
}

}  // namespace

void VipShopLayer::init() {
    constexpr float GoldBelowTop = 230;
    const Point gold{ScreenCenter.x, ScreenSize.height - GoldBelowTop};
    addPicture("Weapon/shop_rp_bg.png", gold, {.z = 2});
    gold_ = addLabel({}, gold, {.z = 2});
    list_ = add<MyRectLayer>(clip_);
    list_->setColumns(2, 240);
    const std::vector<ShopData> goods = goodsOnPage(ShopPage::Vip);
    for (const ShopData& row : goods) rows_.push_back(addVipGoodsRow(list_->addRow(RowPitch), row));
    // With two columns each item adds half a pitch, and the extra pitch leaves room for an odd
    // last one: 5 items need 3 rows, 300 units, and get 50 * 5 + 100 = 350.
    list_->SetTotalHeight(RowPitch / 2 * static_cast<float>(goods.size()) + RowPitch);
}

// The centre puts the same mall back on its page instead of building it anew, so whatever changed
// meanwhile has to be refreshed here.
void VipShopLayer::onEnter() {
    for (const GoodsRow& row : rows_) showAvailability(row);
    updateData();
}

void VipShopLayer::updateData() {
    gold_->setText(fmt::sprintf("%s:%d", "元宝数", g_Player.gold));
}

}  // namespace bxxl
