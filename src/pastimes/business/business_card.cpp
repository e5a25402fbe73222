#include "pastimes/business/business_card.h"

#include "character/player_attribute.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr Size CardSize{425, 226};
// The picture's, scaled down about its centre; a fee's is the picture's own size, near enough.
constexpr Rect EstateTapArea = Rect::around(BusinessCard::PictureArea.center(), {110, 108});
constexpr Rect FeeTapArea = Rect::around(BusinessCard::PictureArea.center(), {144, 140});
constexpr TextStyle Figure{.size = 18, .color = Parchment, .anchor = Anchor::Left, .maxWidth = 190};

}  // namespace

void BusinessCard::init() {
    const bool estate = data.kind == EstateKind;
    addPanel("Business/business_bg.png", {{0, 0}, CardSize});
    addPanel(data.picturePath, PictureArea);
    addTapArea(estate ? EstateTapArea : FeeTapArea, [this] { openPopup(); });
    addLabel(data.name, {172, 200}, {.size = 24, .color = Colors::Yellow, .anchor = Anchor::Left, .maxWidth = 240});

    const auto addLine = [this](float y) { return addLabel({}, {172, y}, Figure); };
    count_ = addLine(168);
    addLine(143)->setText(fmt::sprintf("%lld/%s", data.income, estate ? "h" : periodText(data)));
    price_ = addLine(118);
    // Written once: trades change the figure in the popup only.
    addLine(93)->setText(std::to_string(data.sellValue));

    const auto addTrade = [this](const Pictures& pictures, float x, void (*trade)(const BusinessDate&)) {
        // Above the remaining time, which runs along the card's foot.
        addButton(pictures, {x, 50}, [this, trade] {
            if (isUnlocked() || data.kind == FeeKind) trade(data);
        });
    };
    addTrade({"Common/goumai_normal.png", "Common/goumai_highlight.png"}, 236, buyBusiness);
    addTrade({"Common/maichu_normal.png", "Common/maichu_highlight.png"}, 354, sellBusiness);

    if (estate) {
        // The figure beside its caption, clear of the buy button.
        addPicture("Business/total_revenue.png", {57, 44});
        addLabel(LayerManage::subStringMoney(g_Player.income), {106, 44},
                 {.size = 18, .color = Parchment, .anchor = Anchor::Left, .maxWidth = 74});
    } else {
        addFeeParts();
    }
    lock_ = addGroup(PictureArea.center());
    lock_->addPicture("Business/word_bg.png", {});
    lock_->addLabel(fmt::sprintf("等级%d解锁", data.unlockLevel), {});
    refresh();
    built_ = true;
}

void BusinessCard::addFeeParts() {
    footnote_ = addLabel({}, {100, 20}, {.size = 16, .anchor = Anchor::Left, .maxWidth = 310});
    amount_ = addGroup({PictureArea.center().x, 135});
    amount_->addPicture("Business/word_bg.png", {0, 30});
    amount_->addPicture("Business/word_bg.png", {0, -30});
    amountTop_ = amount_->addLabel({}, {0, 30}, {.size = 16, .maxWidth = 136});
    amountBottom_ = amount_->addLabel({}, {0, -30}, {.size = 16, .maxWidth = 136});
    // Above the remaining time, which starts under it.
    collect_ = addButton("Business/zheng_normal.png", {84, 52}, [this] { collectFee(data, false); });
}

bool BusinessCard::isUnlocked() const {
    return owner_ == FeeOwner::Other ? data.unlocked : g_Player.level >= data.unlockLevel;
}

void BusinessCard::refresh(Cause cause) {
    lock_->setVisible(owner_ == FeeOwner::Player && !isUnlocked());
    count_->setText(std::to_string(data.count));
    price_->setText(std::to_string(data.price));
    price_->setColor(g_Player.silver < data.price ? Colors::Red : Parchment);
    if (data.kind == FeeKind) refreshFee(cause);
}

// The display keeps the look it was made with: the collect button when it was made for an amount, and the two lines
// of the protection time otherwise. An amount is written out in full, except by a display made after the card was
// built, which first shows it in money format.
void BusinessCard::refreshFee(Cause cause) {
    const char* verb = owner_ == FeeOwner::Player ? "收" : "偷";
    const int64_t protection = owner_ == FeeOwner::Other && cause != Cause::Records ? protectionLeft(data) : 0;
    if (data.count <= 0) {
        footnote_->setText({});
    } else if (cause != Cause::PeriodEnd) {
        footnote_->setText(surplusText(data));
    }
    if (protection >= ProtectionSeconds) return;  // the first period has just ended
    const auto show = [this](Display made, float size) {
        if (display_ == Display::Absent) {
            amountTop_->setFontSize(size);
            amountBottom_->setFontSize(size);
            collect_->setVisible(made == Display::Amount);
            display_ = made;
        }
        amount_->setVisible(true);
    };
    if (protection > 0) {
        show(Display::Protection, 24);
        amountTop_->setText("保护时间");
        amountBottom_->setText(std::to_string(protection));
        shownAmount_ = 0;
        return;
    }
    if (data.collectable <= 0) {
        display_ = Display::Absent;
        amount_->setVisible(false);
        collect_->setVisible(false);
        shownAmount_ = 0;
        return;
    }
    if (display_ == Display::Absent) {
        show(Display::Amount, 16);
        amountTop_->setText(built_ ? verb + LayerManage::subStringMoney(data.collectable)
                                   : fmt::sprintf("%s%lld", verb, data.collectable));
    } else if (shownAmount_ != data.collectable) {
        amountTop_->setText(fmt::sprintf("%s%lld", verb, data.collectable));
    }
    shownAmount_ = data.collectable;
    amountBottom_->setText(fmt::sprintf("%s%d%s", verb, data.points, "积分"));
}

void BusinessCard::openPopup() {
    if (!isUnlocked() || (owner_ == FeeOwner::Other && inProtectionTime(data))) return;
    screens().removeShieldinglayer();
    screens().popupBusiness(data, owner_);
}

}  // namespace bxxl
