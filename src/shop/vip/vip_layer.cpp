#include "shop/vip/vip_layer.h"

#include "character/compose/drowing_layer.h"
#include "character/compose/new_merge_layer.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "shop/vip/vip_pages.h"
#include "ui/layer_manage.h"
#include "ui/widgets/my_rect_layer.h"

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
    // The status bar covers the top of the screen down to its row of figures, so the tabs stand just below that.
    for (double x = 100; const char* caption : {"VIP信息", "VIP功能", "VIP商城"}) {
        tabs_
            ->addTab({"LittleHelper/LittleHelperTileBtn.png", "LittleHelper/LittleHelperTileBtnSle.png"}, {x, 529},
                     {.caption = caption, .size = 24})
            ->setScale(0.9f, 0.7f);
        x += 140;
    }
    tabs_->mark(InfoTab);
    LayerManage::backBtn(*this, [this] { menuReturnCallback(); });
    addButton(Pictures::standard(), {892, 37}, menuCharge, {.caption = "充值", .z = 3});
    mall_ = engine::make<VipShopLayer>(VipShopLayer::Clip);
}

void VipLayer::updateData() {
    mall_->updateData();
}

void VipLayer::menuMenuCallBack(size_t tab) {
    if (tab != InfoTab) return updateLayer(tab == FunctionTab ? Compose : Mall);
    screens().showLoading();
    send(pt_ROLE_GetRoleVip_REQ{.roleId = g_Player.roleId});
}

void VipLayer::updateLayer(int page) {
    // Only a tab press moves the tab marks.
    if (page <= NoPage || page > Mall) {
        emptyPage();
        return;
    }
    switch (page) {
        case Compose: showMergeInfo(0); break;
        case Idle: framedPage(page).add<VipGuajiLayer>([this] { updateLayer(Mall); }); break;
        case Mall: emptyPage().addChild(mall_); break;
        default: framedPage(page).add<VipInfoLayer>(page); break;
    }
}

void VipLayer::showMergeInfo(int32_t blueprintId) {
    framedPage(Compose).add<NewMergeLayer>(*this, blueprintId, ComposeMode::Vip);
}

void VipLayer::showDrowingInfo() {
    // Alone on the page, below the tabs.
    emptyPage().add<DrowingLayer>(*this, Rect{0, 90, 480, 419}, ComposeMode::Vip);
    choosingBlueprint_ = true;
}

View& VipLayer::emptyPage() {
    choosingBlueprint_ = false;
    page_->removeAllChildren();
    return *page_;
}

// A page with the column of buttons that leads to its neighbours.
View& VipLayer::framedPage(int page) {
    // The column starts below the tabs, which themselves sit below the status bar; its pitch and x are its own.
    constexpr Rect Column{0, 100, 143, 427};
    constexpr float FirstButton = 40;
    constexpr float ButtonPitch = 70;
    View& frame = emptyPage();
    const bool levels = page <= TopLevel;
    frame.addPicture("LittleHelper/LittleHelperbg2.png", {18, 90}, {.anchor = Anchor::BottomLeft})
        ->setScale(1.4f, 1.1f);
    const auto column = frame.add<MyRectLayer>(Column);
    frame.addPicture(levels ? "LittleHelper/LittleHelperbg6.png" : "LittleHelper/LittleHelperbg3.png", {160, 90},
                     {.anchor = Anchor::BottomLeft});
    const int first = levels ? 1 : Compose;
    const int last = levels ? TopLevel : Idle;
    // The level buttons are held down in the second picture, the function buttons in the first.
    const Pictures pictures = levels
                                  ? Pictures{"LittleHelper/LittleHelperBtn1.png", "LittleHelper/LittleHelperBtn2.png"}
                                  : Pictures{"LittleHelper/LittleHelperBtn2.png", "LittleHelper/LittleHelperBtn1.png"};
    for (int other = first; other <= last; ++other) {
        const std::string caption =
            levels ? fmt::sprintf("%s%d", "VIP", other) : (other == Compose ? "一键合成" : "挂机");
        const auto button = LayerManage::btnLable(
            {80, -FirstButton - ButtonPitch * (other - first)}, caption, [this, other] { updateLayer(other); },
            pictures);
        button->setScale(1.2f, 1.0f);
        button->setSelected(other == page);
        column->content().addChild(button);
    }
    column->SetTotalHeight(ButtonPitch * static_cast<float>(last - first + 1));
    return frame;
}

void VipLayer::menuReturnCallback() {
    choosingBlueprint_ ? updateLayer(Compose) : leaveAndRelease();
}

}  // namespace bxxl
