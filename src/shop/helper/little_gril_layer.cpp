/*
 * Builds the helper panel: a column of tabs, a menu beside them and one page at a time. showTab
 * passes the chosen tab on to the menu, and the menu picks a page through the callback it is given
 * in init. AddChildById then replaces the old page with the one that GetLayerById makes.
 */
#include "shop/helper/little_gril_layer.h"

#include "character/player_attribute.h"
#include "shop/helper/chong_zhi_huo_dong_layer.h"
#include "shop/helper/li_bao_huo_dong_layer.h"
#include "shop/helper/new_xian_shi_huo_dong_layer.h"
#include "ui/settings/game_set_layer.h"

namespace bxxl {
namespace {

constexpr Rect PageArea{80, 30, 837, 510};
constexpr int32_t LastGuidedStep = 113;

}  // namespace

void LittleGrilLayer::init() {
    addBackdrop("Common/shop_bg_2.png");
    // 50 right of and 25 above the centre the panel, as wide as the mall needs it, would reach past the right edge;
    // it keeps to the edge instead.
    const auto panel = addPicture("Common/shop_bg_3.png", {ScreenCenter.x + 50, ScreenCenter.y + 25});
    // A panel whose right edge lands 30 past the screen is moved 30 to the left; one that fits
    // stays where it is.
    const float over = panel->bounds().right() - ScreenSize.width;
    if (over > 0) panel->setPosition({ScreenCenter.x + 50 - over, ScreenCenter.y + 25});
    // Made before the tabs, since showTab hands every tab it knows to the menu.
    menu_ = add<LittleGrilMenuLayer>(Rect{0, 150, 140, 400}, [this](int page) { AddChildById(page); });

    tabs_ = add<TabBar>([this](size_t tab) { showTab(tab); });
    Point place{31, 489};
    for (const char* caption : {"日\n常\n任\n务", "隐\n藏\n任\n务", "活\n动"}) {
        tabs_->addTab({"Business/shengyi_normal.png", "Business/shengyi_selected.png"}, place,
                      {.caption = caption, .size = 20});
        place.y -= 104;
    }
}

void LittleGrilLayer::SetCurSelect(int tab) {
    const auto index = static_cast<size_t>(tab);
    if (index == tabs_->selected()) return;
    tabs_->mark(index);
    showTab(index);
}

void LittleGrilLayer::showTab(size_t tab) {
    switch (tab) {
        case RoutineTasks: return menu_->RichangTaskInit();
        case SceneMissions: return menu_->YingchangTaskInit();
        case Activities: return menu_->TimeLimitinit();
        case Settings: return menu_->GameSetinit();
        default: return;
    }
}

void LittleGrilLayer::AddChildById(int page) {
    // Gift-pack activities share one page number, so going from one to another stops here, and
    // LiBaoHuoDongLayer::updateInfo has to do the turn.
    if (page == page_) return;
    // page_ takes the new number even when no layer is made for it. The number is also the child's
    // tag, by which the next change removes it.
    removeChildByTag(std::exchange(page_, page));
    if (auto layer = GetLayerById(page)) addChild(std::move(layer), page, page);
}

std::shared_ptr<View> LittleGrilLayer::GetLayerById(int page) const {
    switch (page) {
        case HelperPage::SceneMissions: screens().setTitle("任务"); return screens().makeSceneMissionPage(PageArea);
        case HelperPage::RoutineTasks: screens().setTitle("任务"); return screens().makeRoutineTaskPage(PageArea);
        case HelperPage::TimeLimited: screens().setTitle("活动"); return engine::make<NewXianShiHuoDongLayer>(PageArea);
        case HelperPage::RechargeActivities: return engine::make<ChongZhiHuoDongLayer>(PageArea);
        // Entry 1 of the menu is activity 0. Entry 0 gives -1, for which the page finds no
        // activity and leaves its content empty.
        case HelperPage::GiftPack: return engine::make<LiBaoHuoDongLayer>(PageArea, menu_->markedIndex() - 1);
        case HelperPage::Settings: return engine::make<GameSetLayer>();
        default: return nullptr;
    }
}

void LittleGrilLayer::UpdataGuide() {
    screens().removeShieldinglayer();
    if (g_Player.guideStep != LastGuidedStep) return;
    // The step is moved on before the report, so the report carries the new value.
    g_Player.guideStep = PlayerAttribute::GuideOver;
    screens().reportGuideStep(g_Player.guideStep);
}

void LittleGrilLayer::menuReturnCallBack() {
    screens().SwitchLayerWithId(ScreenId::HelperPanel, ScreenId::MainMenu, true);
}

void LittleGrilLayer::menuChargeCallBack() {
    menuReturnCallBack();
    screens().sceneToBlackShop();
}

}  // namespace bxxl
