/*
 * Runs the package screen: three tabs with a page layer each, filled from the session's items, and
 * the guide steps that are played here. updateData() hands every item to the layer of its
 * category, which adds, relabels or removes the tile. The tab bar reports a selection to showTab()
 * and a press to advanceGuide(). UpdataGuide() derives the shield from the guide step alone, so it
 * has to run again after each change of the step.
 */
#include "character/package/package_layer.h"

#include "character/package/package_guide.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

struct TabRow {
    const char* caption;
    int32_t category;
    int32_t guideStep;  // that asks for this tab
};

// The rows must stand in the order of PackageLayer::Tab, because the index of a row is used as the
// tab.
constexpr std::array<TabRow, PackageLayer::TabCount> Tabs{{
    {"药\n品", ItemCategory::Medicine, PackageStep::MedicineTab},
    {"晶\n石", ItemCategory::Crystal, PackageStep::CrystalTab},
    {"杂\n物", ItemCategory::Miscellaneous, PackageStep::MiscellaneousTab},
}};

// The guide's holes: the tabs, the first crystal's tile, and the first sundry's touch area.
constexpr std::array<Rect, PackageLayer::TabCount> TabHoles{
    {{10, 439, 47, 104}, {10, 335, 47, 104}, {10, 231, 47, 104}}};
constexpr Rect FirstTileHole{83, 378, 145, 145};
constexpr Rect FirstTouchAreaHole{30, 400, 130, 170};

}  // namespace

void PackageLayer::init() {
    addPicture("Common/shop_bg_2.png", {0, 0}, {.anchor = Anchor::BottomLeft});
    addPicture("Common/shop_bg_3.png", {50, 25}, {.anchor = Anchor::BottomLeft});
    tabs_ = add<TabBar>([this](size_t tab) { showTab(tab); });
    tabs_->onPress = [this](size_t tab) { advanceGuide(tab); };
    for (size_t tab = 0; tab < TabCount; ++tab) {
        // The tabs stand at heights 439, 335 and 231, the same as in TabHoles. A change here has
        // to be made there too.
        tabs_->addTab({"Business/shengyi_normal.png", "Business/shengyi_selected.png"}, {9, 439 - 104.0 * tab},
                      {.caption = Tabs[tab].caption, .anchor = Anchor::BottomLeft});
        pages_[tab] = add<PackageItemLayer>(Rect{55, 39, 889, 512});
    }
    // Selected only after the loop, because showTab() dereferences every page.
    tabs_->select(Medicine);
    updateData();
}

void PackageLayer::onEnter() {
    updateData();
    UpdataGuide();
}

// The shield around the close button would otherwise outlast the screen it points at.
void PackageLayer::onExit() {
    if (g_Player.guideStep == PackageStep::LeaveAfterGift) screens().removeShieldinglayer();
}

// Can be repeated freely, as a known item is only relabelled. Items without a table row, or with a
// category that has no tab, are skipped. A tile goes away only if its item is still listed with a
// count of 0.
void PackageLayer::updateData() {
    for (const auto& [itemId, entry] : session().items) {
        const auto* row = lookUp(session().itemTable, itemId);
        if (!row) continue;
        const auto tab = std::ranges::find(Tabs, row->value3, &TabRow::category);
        if (tab != Tabs.end()) pages_[tab - Tabs.begin()]->changeItem(itemId, entry.count);
    }
}

void PackageLayer::showTab(size_t tab) {
    for (size_t index = 0; index < TabCount; ++index) pages_[index]->setVisible(index == tab);
}

void PackageLayer::advanceGuide(size_t pressedTab) {
    if (g_Player.guideStep != Tabs[pressedTab].guideStep) return;
    // The steps are consecutive numbers, so counting up leads from the miscellaneous tab (7) to
    // medicine (8), crystals (9) and opening a crystal (10). Pressing a tab that the guide is not
    // asking for changes nothing.
    ++g_Player.guideStep;
    UpdataGuide();
    screens().popupNewComerGuide();
}

void PackageLayer::UpdataGuide() {
    // Removing the old shield first also covers the steps that need none, which end in the default
    // case.
    screens().removeShieldinglayer();
    switch (g_Player.guideStep) {
        case PackageStep::Welcome:
        case PackageStep::AboutPopup: return screens().addShieldinglayer({});
        case PackageStep::MiscellaneousTab: return screens().addShieldinglayer(TabHoles[Miscellaneous]);
        case PackageStep::MedicineTab: return screens().addShieldinglayer(TabHoles[Medicine]);
        case PackageStep::CrystalTab: return screens().addShieldinglayer(TabHoles[Crystals]);
        case PackageStep::OpenCrystal: return pointAtFirstItem(Crystals, FirstTileHole);
        case PackageStep::UseGift:
            // The hole is fixed on the first slot of the first page. addItem() puts the starter
            // gift at the front of its tab, so showing that tab and page brings the gift under the
            // hole.
            tabs_->select(Miscellaneous);
            page(Miscellaneous).showPage(0);
            return pointAtFirstItem(Miscellaneous, FirstTouchAreaHole);
        case PackageStep::Leave:
        case PackageStep::LeaveAfterGift: return screens().addShieldinglayer(CloseButtonHole);
        default: break;
    }
}

void PackageLayer::pointAtFirstItem(Tab tab, Rect hole) {
    // A hole over an empty slot would leave the player nothing to press.
    if (!page(tab).empty()) screens().addShieldinglayer(hole);
}

void PackageLayer::menuReturnCallBack() {
    screens().packageToScene();
}

void PackageLayer::menuSubmitCallButtom() {
    screens().SwitchLayerWithId(ScreenId::Package, ScreenId::Exchange);
}

}  // namespace bxxl
