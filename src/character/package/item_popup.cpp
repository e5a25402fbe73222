/*
 * Shows one item with a title, a name line and buttons that depend on the mode, and turns presses
 * into requests. addButtons() decides from the mode, the item, the player's energy and blood, and
 * whether the package is the current screen. A single use runs through menuUseCallBack() to
 * sendUse(), whereas using many or throwing away first opens a SecondSurePopup. The answer to a
 * use comes back through ItemPopupUpdate(). During the UseGift step of the guide, touches cannot
 * close a popup that has a use button.
 */
#include "character/package/item_popup.h"

#include "character/package/item_ids.h"
#include "character/package/package_guide.h"
#include "character/package/second_sure_popup.h"
#include "character/player_attribute.h"
#include "net/player_session.h"

namespace bxxl {
namespace {

constexpr Point UseAt{337, 220};
constexpr Point ButtonPitch{140, 0};
constexpr Point BesideName{515, 340};
constexpr Point LoneThrowAt{617, 220};
// The use, upgrade and lone throw-away buttons are drawn narrower than the others.
constexpr float NarrowButton = 0.9f;

std::shared_ptr<Button> narrowed(std::shared_ptr<Button> button) {
    button->setScale(NarrowButton, 1);
    return button;
}

bool inPackage() {
    return screens().currentScreen() == ScreenId::Package;
}

bool isOneOf(ItemMode mode, std::initializer_list<ItemMode> modes) {
    return std::ranges::find(modes, mode) != modes.end();
}

}  // namespace

ItemPopup::ItemPopup(ItemData item, ItemMode mode, int32_t target, int32_t booksNeeded)
    : item_(std::move(item)), mode_(mode), target_(target), booksNeeded_(booksNeeded) {}

void ItemPopup::init() {
    using enum ItemMode;
    addBox("Popup/package_pop.png");
    addChild(LayerManage::createLabel(title(), {480, 500}, Anchor::Left));
    addPicture(item_.iconPath, {380, 450});
    // In the other modes the name stands without a number.
    const bool counted = isOneOf(mode_, {Owned, Counted, Insight, SkillBook});
    nameLine_ = addLabel(
        counted ? nameWithCount() : item_.name, {380, 340},
        {.size = 24, .color = Colors::Yellow, .box = {180, 60}, .align = Align::Center, .vAlign = VAlign::Center});
    addButtons();
    addLabel(item_.description, {480, box().y + 70},
             {.color = Colors::Yellow, .box = {355, 80}, .align = Align::Center, .vAlign = VAlign::Center});
}

std::string ItemPopup::title() const {
    switch (mode_) {
        case ItemMode::Obtained: return "获得物品";
        case ItemMode::SkillBook: return fmt::sprintf("%sX%d", "需要技能书", booksNeeded_);
        case ItemMode::CopyDrop: return "副本中掉落";
        case ItemMode::Crystal: return "副本和神秘商店可获得";
        default: return "物品";
    }
}

std::string ItemPopup::nameWithCount() const {
    return fmt::sprintf("%s x%d", item_.name, item_.count);
}

// Insight has the use set even if the item is not marked usable. The shop and skill book modes
// never get here, since addButtons() gives them a button of their own first.
bool ItemPopup::hasUseSet() const {
    using enum ItemMode;
    if (mode_ == Insight) return true;
    return item_.usable && isOneOf(mode_, {Owned, Counted, CopyDrop, Crystal});
}

// Only a full bar counts as waste: energy 100 of 100 gives true, 99 of 100 gives false, even if
// the item restores far more than 1. Items with other effects are never held back.
bool ItemPopup::wouldBeWasted() const {
    switch (item_.effect) {
        case ItemEffect::Energy:
        case ItemEffect::EnergyPercent: return g_Player.energy >= g_Player.energyMax;
        case ItemEffect::Blood:
        case ItemEffect::BloodPercent: return g_Player.blood >= g_Player.bloodMax;
        default: return false;
    }
}

void ItemPopup::addButtons() {
    if (mode_ == ItemMode::MysteryShop) {
        useButton_ = addButton({"Common/goumai_normal.png", "Common/goumai_highlight.png", "Common/goumai_BW.png"},
                               BesideName, [this] { menuUseCallBack(); });
    } else if (mode_ == ItemMode::SkillBook) {
        useButton_ = narrowed(addTextButton("升级", BesideName, [this] { menuUseCallBack(); }));
    } else {
        // A full energy or blood bar hides the use buttons but keeps the use set's throw-away button.
        const bool useSet = hasUseSet();
        // Insight skips the test for waste.
        if (useSet && (mode_ == ItemMode::Insight || !wouldBeWasted())) addUseButtons();
        // The argument depends on the use set and not on the buttons drawn, so with a full bar the
        // throw-away button keeps its normal width.
        if (inPackage()) addThrowButton(!useSet);
    }
}

void ItemPopup::addUseButtons() {
    useButton_ = narrowed(
        addButton({"Common/shiyong_normal.png", "Common/shiyong_highlight.png"}, UseAt, [this] { menuUseCallBack(); }));
    // Outside the package an item can be used only one at a time.
    if (!inPackage()) return;
    addButton({"Common/piliangshiyong_normal.png", "Common/piliangshiyong_highlight.png"}, UseAt + ButtonPitch,
              [this] { useMany(); });
}

void ItemPopup::addThrowButton(bool alone) {
    // Both places are the same point, as 337 + 2 * 140 = 617, so a lone button differs only in its
    // width.
    const auto button = addButton({"Common/diuqi_normal.png", "Common/diuqi_selected.png"},
                                  alone ? LoneThrowAt : UseAt + ButtonPitch * 2, [this] {
                                      add<SecondSurePopup>(item_.itemId, SecondSurePopup::Deed::ThrowAway,
                                                           fmt::sprintf("你确定要丢弃%sx%d", item_.name, item_.count));
                                  });
    if (alone) narrowed(button);
}

void ItemPopup::useMany() {
    // These two act on a single item, so they take the single use path without asking.
    if (mode_ == ItemMode::Insight || item_.itemId == ItemId::RenameCard) return menuUseCallBack();
    add<SecondSurePopup>(item_.itemId, SecondSurePopup::Deed::UseMany, "您确定要使用多个物品么？");
}

void ItemPopup::menuUseCallBack() {
    // The request goes out before the guide moves on. sendUse() may already have closed the popup,
    // so the rest works on the player and the screens only.
    sendUse();
    if (g_Player.guideStep != PackageStep::UseGift) return;
    // The finished step is reported first, then replaced. From then on isHeldByGuide() is false
    // and touches can close the popup again.
    screens().reportGuideStep(PackageStep::UseGift);
    g_Player.guideStep = PackageStep::LeaveAfterGift;
    screens().UpdataPackageGuide();
}

// The meaning of target_ follows the mode: a shop slot for the mystery shop, a skill for the skill
// book and insight. These three close the popup at once, while an ordinary use leaves it open so
// that the answer can lower the count.
void ItemPopup::sendUse() {
    const int32_t roleId = g_Player.roleId;
    if (mode_ == ItemMode::MysteryShop) {
        send(pt_ROLE_PShopBuy_REQ{.roleId = roleId, .slotId = target_});
        close();
        screens().showLoading();
    } else if (mode_ == ItemMode::SkillBook) {
        send(pt_ROLE_SkillUp_REQ{.roleId = roleId, .skillId = target_});
        close();
    } else if (mode_ == ItemMode::Insight) {
        send(pt_ROLE_UseItemUpSkill_REQ{.roleId = roleId, .itemId = item_.itemId, .skillId = target_});
        close();
    } else if (item_.itemId == ItemId::RenameCard) {
        // The rename card sends no request here; the popup for the new name takes over.
        close();
        screens().popupChangeName();
    } else {
        // The loading sign stays until takeUse() removes it when the answer arrives.
        screens().showLoading();
        send(pt_ROLE_UseItem_REQ{.roleId = roleId, .itemId = item_.itemId});
    }
}

void ItemPopup::ItemPopupUpdate() {
    // The last one has been used, so the popup closes instead of showing x0. While the guide is at
    // UseGift it stays open and keeps its count of 1. With a count of 3 the line changes to x2.
    if (item_.count == 1) {
        if (g_Player.guideStep != PackageStep::UseGift) close();
        return;
    }
    --item_.count;
    nameLine_->setText(nameWithCount());
}

bool ItemPopup::isHeldByGuide() const {
    // Without a use button there is nothing the guide could have the player press, so the popup
    // must stay closable.
    return g_Player.guideStep == PackageStep::UseGift && useButton_;
}

void ItemPopup::onEnter() {
    UpdataGuide();
}

void ItemPopup::UpdataGuide() {
    // The old shield is always taken away first, so calling this again does not stack shields.
    screens().removeShieldinglayer();
    if (isHeldByGuide()) screens().addShieldinglayer(useButton_->bounds());
}

void ItemPopup::onTouchInside() {
    // In the package a touch on the box does nothing; on other screens it closes the popup like a
    // touch outside.
    if (!inPackage()) onTouchOutside();
}

void ItemPopup::onTouchOutside() {
    if (!isHeldByGuide()) close();
}

}  // namespace bxxl
