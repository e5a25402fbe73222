/*
 * Switches between the merge panel and the list of weapons that can fill its frames. A tap on a
 * frame comes in through showList, which remembers the frame and rebuilds the list; choose then
 * puts the picked weapon into that frame. The choice itself lives in the panel, and entering or
 * leaving the screen clears it.
 */
#include "character/compose/compose_layer.h"

#include "character/catalog.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

void ComposeLayer::init() {
    addBackdrop("Common/bg.png");
    panel_ = add<MergeLayer>([this](size_t frame) { showList(frame); });
    list_ = add<NewGoodsData>(Rect{24, 84, 920, 470}, NewGoodsData::SoldOut::Leaves,
                              [this](const WeaponData& weapon) { choose(weapon); });
    smithText_ = addLabel(
        {}, {20, 640}, {.face = "Verdana-Bold", .color = Colors::Yellow, .anchor = Anchor::TopLeft, .box = {440, 80}});
    LayerManage::backBtn(*this, [this] { menuReturnCallback(); });
}

void ComposeLayer::onEnter() {
    panel_->datarest();
    showPanel();
}

// What the player owns, less what lies in the frames.
void ComposeLayer::initGoodsData() {
    constexpr int32_t gradesAboveCity = 2;
    std::vector<WeaponData> cards;
    for (const auto& [code, record] : session().weapons) {
        auto weapon = findWeapon(record);
        // The city caps the grades on offer: on map 2, weapons up to grade 4 are listed.
        if (!weapon || MergeLayer::isCrystal(code) || weapon->grade > g_Player.currentMap + gradesAboveCity) continue;
        for (size_t frame = 0; frame < MergeLayer::Frames; ++frame) {
            // Each frame that holds this weapon takes one off: with 3 owned and 2 in frames, the
            // card shows 1. A weapon with none left gets no card.
            if (panel_->chosen(frame) && panel_->chosen(frame)->code == code) --weapon->owned;
        }
        if (weapon->owned > 0) cards.push_back(std::move(*weapon));
    }
    std::ranges::stable_sort(cards, MergeWeaponOrder);
    list_->setData(std::move(cards));
}

void ComposeLayer::showList(size_t frame) {
    frame_ = frame;
    initGoodsData();
    panel_->setVisible(false);
    list_->setVisible(true);
    smithText_->setText("提示:侠友之间可以赠送武器，只能赠送基础蓝装装备，赠送的武器不能转送。");
}

void ComposeLayer::showPanel() {
    panel_->setVisible(true);
    list_->setVisible(false);
    smithText_->setText("有什么破铜烂铁？让我来给你打造出神兵利器。");
}

void ComposeLayer::choose(const WeaponData& weapon) {
    // An unusable weapon leaves the list open for another pick.
    if (!weapon.usable) return;
    showPanel();
    const auto& before = panel_->chosen(frame_);
    // Picking the weapon that is already in the frame changes nothing, so the smith's popups
    // aren't raised again.
    if (!before || before->code != weapon.code) panel_->updatedata(frame_, weapon);
}

void ComposeLayer::menuReturnCallback() {
    // From the list, going back only returns to the panel and keeps the choice.
    if (list_->isVisible()) return showPanel();
    panel_->datarest();
    screens().ComposeLayerToScene();
}

}  // namespace bxxl
