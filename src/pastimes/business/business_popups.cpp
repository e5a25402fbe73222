/*
 * Shows one business enlarged, on a copy of its card that changes only through changeDate. init
 * builds the fixed parts once; showFigures clears its own group and rebuilds the rows and the
 * footer, both at the start and after each trade. The subclasses supply the income text, the
 * footer and the answer to a touch inside the box. Closing goes through onTouchOutside, which for
 * an estate also moves the guide on.
 */
#include "pastimes/business/business_popups.h"

#include "character/player_attribute.h"
#include "ui/layer_manage.h"

namespace bxxl {

void BusinessPopup::init() {
    addBox("Common/popup_bg_b.png");
    addLabel(card_.name, {480, 535}, {.size = 35, .color = Parchment, .maxWidth = 400});
    addPicture("Business/business_box.png", {375, 420});
    addPicture(pictureOf(card_), {375, 420}, {.stretch = {136, 136}});
    // For another owner both buttons stay null, and showFigures tests buy_ on behalf of the two.
    if (owner_ == FeeOwner::Player) {
        // The pressed face is also the disabled one.
        const Pictures faces{"Common/button_normal.png", "Common/button_highlight.png", "Common/button_highlight.png"};
        buy_ =
            addButton(faces, {590, 455}, [this] { buyBusiness(card_); }, {.caption = "购买", .size = StandardCaption});
        sell_ =
            addButton(faces, {590, 385}, [this] { sellBusiness(card_); }, {.caption = "卖出", .size = StandardCaption});
    }
    figures_ = addGroup();
    showFigures();
}

void BusinessPopup::changeDate(const RoleBusinessData_NET& record) {
    if (record.businessId != card_.businessId || owner_ != FeeOwner::Player) return;
    card_.count = record.value4;
    card_.price = record.amount8;
    card_.sellValue = record.amount9;
    // Must be set before the redraw: from the first trade on, an estate's amounts go through
    // subStringMoney, and a fee with no units left loses its collect button.
    traded_ = true;
    showFigures();
}

void BusinessPopup::showFigures() {
    figures_->removeAllChildren();
    float y = 316;
    // Rows go down from 316 in steps of 35, to 281, 246 and 211. With animation switched on, a
    // figure that a trade can change starts at 2.5 times its size and shrinks to normal in 0.2
    // seconds.
    const auto addRow = [&](const char* caption, std::string value, bool changes) {
        figures_->addLabel(caption, {300, y}, {.size = 28, .anchor = Anchor::Left});
        const auto label =
            figures_->addLabel(std::move(value), {375, y}, {.size = 28, .color = Parchment, .anchor = Anchor::Left});
        y -= 35;
        if (!changes || !screens().isOpenAnimation) return;
        label->setScale(2.5f);
        label->runAction(act::scaleTo(0.2f, 1));
    };
    const auto money = [this](int64_t amount) {
        return traded_ && card_.kind == EstateKind ? LayerManage::subStringMoney(amount) : std::to_string(amount);
    };
    addRow("拥有", std::to_string(card_.count), true);
    addRow("收入", incomeText(), false);
    addRow("购买", money(card_.price), true);
    addRow("卖出", money(card_.sellValue), true);
    drawFooter(*figures_);
    // Comes after the footer, which another owner's popup needs as well.
    if (!buy_) return;
    // Silver is read only here, so g_Player must already hold the new amount when changeDate is
    // called, or the button follows the old one.
    buy_->setEnabled(g_Player.silver >= card_.price);
    sell_->setEnabled(card_.count > 0);
}

void BusinessPopup::onTouchOutside() {
    screens().closeBusinessPopup();
    // Closing an estate passes the guide's step even if nothing was bought.
    if (card_.kind == EstateKind) passEstateGuideStep();
}

void landedPopup::onEnter() {
    if (g_Player.guideStep == BuyEstateStep) screens().addShieldinglayer(Rect{272, 545, 135, 40});
}

std::string landedPopup::incomeText() const {
    return fmt::sprintf("+%lld/%s", card_.income, "每小时");
}

void landedPopup::drawFooter(View& footer) {
    const TextStyle style{.size = 24, .color = Colors::Yellow, .anchor = Anchor::Left};
    footer.addLabel(fmt::sprintf("%s  %s", "生意总收入", LayerManage::subStringMoney(g_Player.income)), {300, 155},
                    style);
    // An upkeep of 0 is written without the minus sign.
    footer.addLabel(fmt::sprintf(g_Player.upkeep != 0 ? "%s  -%s" : "%s  %s", "武器总维护费",
                                 LayerManage::subStringMoney(g_Player.upkeep)),
                    {300, 118}, style);
}

void ProtectPopup::onTouchInside() {
    // Until then a touch on the box leaves it open, unlike landedPopup, which closes at any step.
    if (g_Player.guideStep == PlayerAttribute::GuideOver) onTouchOutside();
}

std::string ProtectPopup::incomeText() const {
    return fmt::sprintf("+%lld/%s", card_.income, periodText(card_));
}

void ProtectPopup::drawFooter(View& footer) {
    footer.addLabel(
        fmt::sprintf("%d%s%d%s/%s", card_.pointsThreshold, "个以上得", card_.periodPoints, "积分", periodText(card_)),
        {300, 172}, {.size = 24, .color = Colors::Yellow, .anchor = Anchor::Left, .maxWidth = 380});
    // changeDate leaves the collectable amount as it was, so after the last unit is sold the old
    // amount would still be offered without the second test.
    if (card_.collectable == 0 || (traded_ && card_.count == 0)) return;
    const auto collect = footer.addButton({"Business/button_collect.png", "Business/button_collect_bw.png"}, {480, 115},
                                          [this] { collectFee(card_, true); });
    footer.addLabel(fmt::sprintf("%lld", card_.collectable), {560, 128}, {.anchor = Anchor::Left, .maxWidth = 140});
    footer.addLabel(fmt::sprintf("%d", card_.points), {560, 102}, {.anchor = Anchor::Left});
    // The hole is over the button wherever it is: elsewhere the newcomer would find nothing to press.
    if (g_Player.guideStep == StealStep) screens().addShieldinglayer(collect->bounds());
}

}  // namespace bxxl
