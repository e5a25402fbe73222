#include "pastimes/business/business_card.h"

#include "character/player_attribute.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr Size CardSize{425, 226};
constexpr TextStyle Figure{.size = 18, .color = Parchment, .anchor = Anchor::Left, .maxWidth = 190};

}  // namespace

void BusinessCard::init() {
    const bool estate = data.kind == EstateKind;
    addPanel("Business/business_bg.png", {{0, 0}, CardSize});
    addPanel(data.picturePath, PictureArea);
    addTapArea(PictureArea, [this] { openPopup(); });
    addLabel(data.name, {172, 200}, {.size = 24, .color = Colors::Yellow, .anchor = Anchor::Left, .maxWidth = 240});

    const auto addLine = [this](const char* caption, float y) {
        addLabel(caption, {172, y}, {.size = 18, .anchor = Anchor::Left});
        return addLabel({}, {222, y}, Figure);
    };
    count_ = addLine("拥有", 168);
    addLine("收入", 143)->setText(fmt::sprintf("%lld/%s", data.income, estate ? "h" : periodText(data)));
    price_ = addLine("购买", 118);
    sellValue_ = addLine("卖出", 93);

    const auto addTrade = [this](const Pictures& pictures, float x, void (*trade)(const BusinessDate&)) {
        addButton(pictures, {x, 32}, [this, trade] {
            if (isUnlocked() || data.kind == FeeKind) trade(data);
        });
    };
    addTrade({"Common/goumai_normal.png", "Common/goumai_highlight.png"}, 236, buyBusiness);
    addTrade({"Common/maichu_normal.png", "Common/maichu_highlight.png"}, 354, sellBusiness);

    if (estate) {
        addPicture("Business/total_revenue.png", {84, 48});
        footnote_ = addLabel({}, {84, 24}, {.size = 18, .color = Parchment, .maxWidth = 140});
    } else {
        addFeeParts();
    }
    lock_ = addGroup(PictureArea.center());
    lock_->addPicture("Business/word_bg.png", {});
    lock_->addLabel(fmt::sprintf("等级%d解锁", data.unlockLevel), {});
    refresh();
}

void BusinessCard::addFeeParts() {
    footnote_ = addLabel({}, {166, 68}, {.size = 16, .color = Colors::Green, .anchor = Anchor::Left, .maxWidth = 250});
    amount_ = addGroup({PictureArea.center().x, 100});
    amount_->addPicture("Business/word_bg.png", {});
    amountTop_ = amount_->addLabel({}, {0, 13}, {.size = 17, .maxWidth = 136});
    amountBottom_ = amount_->addLabel({}, {0, -13}, {.size = 17, .maxWidth = 136});
    collect_ = addButton({"Business/zheng_normal.png", "Business/zheng_highlight.png"}, {84, 34},
                         [this] { collectFee(data); }, {.caption = owner_ == FeeOwner::Player ? "收" : "偷"});
}

bool BusinessCard::isUnlocked() const {
    return owner_ == FeeOwner::Other ? data.unlocked : g_Player.level >= data.unlockLevel;
}

void BusinessCard::refresh() {
    lock_->setVisible(owner_ == FeeOwner::Player && !isUnlocked());
    count_->setText(std::to_string(data.count));
    price_->setText(std::to_string(data.price));
    price_->setColor(g_Player.silver < data.price ? Colors::Red : Parchment);
    sellValue_->setText(std::to_string(data.sellValue));
    data.kind == EstateKind ? footnote_->setText(LayerManage::subStringMoney(g_Player.income)) : refreshFee();
}

void BusinessCard::refreshFee() {
    const char* verb = owner_ == FeeOwner::Player ? "收" : "偷";
    const int64_t protection = owner_ == FeeOwner::Other ? protectionLeft(data) : 0;
    footnote_->setText(data.count > 0 ? surplusText(data) : "");
    amount_->setVisible(protection > 0 || data.collectable > 0);
    collect_->setVisible(protection == 0 && data.collectable > 0);
    amountTop_->setText(protection > 0 ? "保护时间" : verb + LayerManage::subStringMoney(data.collectable));
    amountBottom_->setText(protection > 0 ? std::to_string(protection)
                                          : fmt::sprintf("%s%d%s", verb, data.points, "积分"));
}

void BusinessCard::openPopup() {
    if (!isUnlocked() || (owner_ == FeeOwner::Other && protectionLeft(data) > 0)) return;
    screens().removeShieldinglayer();
    screens().popupBusiness(data, owner_);
}

}  // namespace bxxl
