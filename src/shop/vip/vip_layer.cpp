#include "shop/vip/vip_layer.h"

#include "character/compose/drowing_layer.h"
#include "character/compose/new_merge_layer.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "shop/vip/vip_pages.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

enum Tab { InfoTab, FunctionTab, MallTab };

void leaveAndRelease() {
    screens().SwitchLayerWithId(ScreenId::Vip, ScreenId::MainMenu, true);
}

void menuCharge() {
    leaveAndRelease();
    screens().sceneToBlackShop();
}

}  // namespace

void VipLayer::init() {
    addBackdrop("Common/bg.png");
    page_ = addGroup();
    tabs_ = add<TabBar>([this](size_t tab) { menuMenuCallBack(tab); });
    for (double x = 92; const char* caption : {"VIP信息", "VIP功能", "VIP商城"}) {
        tabs_->addTab({"LittleHelper/LittleHelperTileBtn.png", "LittleHelper/LittleHelperTileBtnSle.png"}, {x, 515},
                      {.caption = caption, .size = 24, .scale = 0.9f});
        x += 142;
    }
    tabs_->mark(InfoTab);
    LayerManage::backBtn(*this, [this] { menuReturnCallback(); });
    addButton(Pictures::standard(), {888, 37}, menuCharge, {.caption = "充值", .z = 3});
}

void VipLayer::updateData() {
    if (const auto mall = mall_.lock()) mall->updateData();
}

void VipLayer::menuMenuCallBack(size_t tab) {
    if (tab != InfoTab) return updateLayer(tab == FunctionTab ? Compose : Mall);
    screens().showLoading();
    send(pt_ROLE_GetRoleVip_REQ{.roleId = g_Player.roleId});
}

void VipLayer::updateLayer(int page) {
    if (page <= NoPage || page > Mall) {
        tabs_->mark(InfoTab);
        emptyPage();
        return;
    }
    tabs_->mark(page <= TopLevel ? InfoTab : (page == Mall ? MallTab : FunctionTab));
    switch (page) {
        case Compose: showMergeInfo(0); break;
        case Idle: framedPage(page).add<VipGuajiLayer>([this] { updateLayer(Mall); }); break;
        case Mall: mall_ = emptyPage().add<VipShopLayer>(); break;
        default: framedPage(page).add<VipInfoLayer>(page); break;
    }
}

void VipLayer::showMergeInfo(int32_t blueprintId) {
    framedPage(Compose).add<NewMergeLayer>(*this, blueprintId, ComposeMode::Vip);
}

void VipLayer::showDrowingInfo() {
    framedPage(Compose).add<DrowingLayer>(*this, Rect{330, 96, 480, 378}, ComposeMode::Vip);
    choosingBlueprint_ = true;
}

View& VipLayer::emptyPage() {
    choosingBlueprint_ = false;
    page_->removeAllChildren();
    return *page_;
}

// A page with the column of buttons that leads to its neighbours.
View& VipLayer::framedPage(int page) {
    View& frame = emptyPage();
    const bool levels = page <= TopLevel;
    frame.addPanel("LittleHelper/LittleHelperbg2.png", {18, 86, 170, 398});
    frame.addPanel(levels ? "LittleHelper/LittleHelperbg6.png" : "LittleHelper/LittleHelperbg3.png",
                   {200, 86, 742, 398});
    const int first = levels ? 1 : Compose;
    for (int other = first; other <= (levels ? TopLevel : Idle); ++other) {
        const std::string caption =
            levels ? fmt::sprintf("%s%d", "VIP", other) : (other == Compose ? "一键合成" : "挂机");
        frame
            .addButton({"LittleHelper/LittleHelperBtn1.png", "LittleHelper/LittleHelperBtn2.png"},
                       {103, 434 - 70.0 * (other - first)}, [this, other] { updateLayer(other); },
                       {.caption = caption, .size = 18, .scale = 1.25f})
            ->setSelected(other == page);
    }
    return frame;
}

void VipLayer::menuReturnCallback() {
    choosingBlueprint_ ? updateLayer(Compose) : leaveAndRelease();
}

}  // namespace bxxl
