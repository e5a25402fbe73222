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

void offerIdling() {
    const int32_t energy = ownVip().value6;
    if (energy >= FullIdleEnergy) return startIdling();
    if (energy <= 0) return screens().popupPrompt(fmt::sprintf("%s%s", "剩余", "能量不足"));
    screens().openInstead<VipGuajiPopupLayer>(Slot::Prompt);
}

}  // namespace

void VipInfoLayer::init() {
    addProgress();
    addPanel("Package/jifen_bg.png", {220, 294, 702, 80});
    addPicture("Weapon/weapon_box_3.png", {272, 334}, {.scale = 0.55f});
    addLabel(fmt::sprintf("%s%s", "VIP", "礼包"), {330, 334}, {.size = 22, .anchor = Anchor::Left});
    const auto claim = [level = level_] {
        screens().showLoading();
        send(pt_ROLE_GainVipHor_REQ{.roleId = g_Player.roleId, .vipLevel = level});
    };
    addButton(smallButton(), {840, 334}, claim, {.caption = "领取"});

    const VipData_NET* row = lookUp(session().vipTable, level_);
    add<FreshmanHelpMsgLayer>(Rect{220, 100, 702, 184}, row ? row->text7 : "");
}

void VipInfoLayer::addProgress() {
    const ROLE_VipData_NET vip = ownVip();
    const VipData_NET* goal = lookUp(session().vipTable, level_ + 1);
    if (!goal) goal = lookUp(session().vipTable, level_);

    addPanel("Package/jifen_bg.png", {220, 384, 702, 80});
    addLabel(fmt::sprintf("%s%d", "VIP", vip.vipLevel), {272, 424}, {.size = 24});
    addLabel(fmt::sprintf("%d/%d", goal ? vip.vipPoints : 0, goal ? goal->value2 : 100), {530, 442}, {.size = 18});
    addPicture("PlayerState/exp_prog_e.png", {330, 412}, {.anchor = Anchor::Left, .stretch = {400, 20}});
    const auto fill = addAt<Gauge>({330, 412}, "PlayerState/exp_prog_f.png");
    stretchTo(*fill, {400, 20});
    fill->setValue(vip.vipPoints, goal ? goal->value2 : 0);
    if (std::ssize(session().vipTable) > level_ && level_ >= vip.vipLevel) {
        addButton(smallButton(), {840, 424}, openGoldPage,
                  {.caption = fmt::sprintf("%s%s%d", "前往", "VIP", level_ + 1)});
    }
}

VipGuajiLayer::VipGuajiLayer(const Callback& openMall) {
    addButton("Merge/merge_wframe.png", {570, 370}, openMall, {.scale = 1.2f});
    addPicture("Weapon/dr009.png", {570, 370}, {.scale = 1.2f});
    addPicture("Common/vip_danyao_bg.png", {570, 245});
    addLabel(fmt::sprintf("%s%s:%d", "剩余", "精力", ownVip().value6), {570, 245});
    addButton(smallButton(), {485, 150}, offerIdling, {.caption = "挂机"});
    addButton(smallButton(), {655, 150}, openMall, {.caption = "一键购买"});
}

namespace {

// A row of the VIP mall, drawn down from its top edge; the whole row buys.
void addVipGoodsRow(View& cell, const ShopData& goods) {
    constexpr size_t YearLength = 5;  // "2026-"
    constexpr size_t DayLength = 5;   // "12-31"
    constexpr Color PriceColor{232, 197, 115};
    constexpr TextStyle Offer{.size = 16, .color = Colors::Red, .anchor = Anchor::Left, .z = 6};
    const bool available = isAvailable(goods);
    View& row = *cell.addGroup({10, VipShopLayer::RowPitch});
    row.addPicture(available ? "Weapon/shop_bg.png" : "Weapon/shop_bg_BW.png", {110, -45},
                   {.stretch = VipShopLayer::RowSize, .z = 5});
    const bool small = goods.type == GoodsType::SmallItem || goods.type == GoodsType::Weapon;
    row.addPicture(available ? goods.picturePath : goods.greyPicturePath, {50, -45},
                   {.scale = small ? 0.5f : 1.0f, .z = 6});
    const bool discount = goods.currentPrice != goods.price;
    const bool tight = discount || goods.stock > 0;
    const double step = tight ? 20 : 30;
    const Point name{100, -step};
    row.addLabel(goods.name, name, {.anchor = Anchor::Left, .z = 6});
    Point line{name.x, name.y - step};
    row.addLabel(priceText(goods), line, {.size = 18, .color = PriceColor, .anchor = Anchor::Left, .z = 6});
    if (discount) {
        row.addLabel("折", {line.x - 40, line.y + 10}, {.size = 24, .color = Colors::Red, .z = 6});
        line.y -= 20;
        const std::string end =
            goods.endDate.size() >= YearLength + DayLength ? goods.endDate.substr(YearLength, DayLength) : "";
        row.addLabel(fmt::sprintf("截止至%s", end), line, Offer);
    }
    if (goods.stock > 0) {
        line.y -= 20;
        row.addLabel(fmt::sprintf("限量销售%d个", goods.stock), line, Offer);
    }
    row.addTapArea({{0, -VipShopLayer::RowSize.height}, VipShopLayer::RowSize}, [goods] { menuBuyCallback(goods); });
}

}  // namespace

void VipShopLayer::init() {
    // The list starts just below the tabs, which sit below the status bar; the gold keeps its place beside it.
    constexpr Rect Clip{0, 60, 960, 430};
    constexpr Point Gold{ScreenCenter.x, Clip.top() - 130};
    addPicture("Weapon/shop_rp_bg.png", Gold, {.z = 2});
    gold_ = addLabel({}, Gold, {.z = 2});
    list_ = add<MyRectLayer>(Clip);
    list_->setColumns(2, 240);
    updateData();
}

void VipShopLayer::updateData() {
    gold_->setText(fmt::sprintf("%s:%d", "元宝数", g_Player.gold));
    const std::vector<ShopData> goods = goodsOnPage(ShopPage::Vip);
    list_->setRows(goods.size(), RowPitch, [goods](View& row, size_t index) { addVipGoodsRow(row, goods[index]); });
}

}  // namespace bxxl
