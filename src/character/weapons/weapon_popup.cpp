/*
 * Shows one weapon's figures and sends the requests that buy or sell it. init lays everything out
 * once: the figures, then the controls that the player's level, the price and the mode allow, and
 * last showCounts, which fills in all that depends on counts or money. The button callbacks only
 * send requests and leave the counts alone; new ones arrive through changeData, which runs
 * showCounts again. While the guide points at the buy button, a touch outside does not close the
 * popup.
 */
#include "character/weapons/weapon_popup.h"

#include "character/player_attribute.h"
#include "engine/utf8.h"
#include "net/player_session.h"
#include "ui/settings/sound_play.h"

namespace bxxl {
namespace {

enum Currency : int32_t { Points = 1, Silver, Gold };

constexpr int32_t QuickBuyGold = 10;
constexpr int32_t HighestSoldGrade = 6;
constexpr int64_t SilverPerStrength = 10'000;
constexpr size_t LongestLine = 99;
constexpr float LinePitch = 25;
constexpr float SkillsRight = 100;  // of the column
constexpr float SkillsGap = 6;
constexpr int SaleSound = 1;

// No city's shop sells these.
bool isFoundOnly(const WeaponData& weapon) {
    return weapon.place == 0 || weapon.place == 98 || weapon.place == WeaponData::CopyPlace;
}

// A found weapon is priced by its strength: attack 30 and defence 20 make 50 * 10,000 = 500,000,
// and above grade 6 it is 0. Widening attack first keeps both the sum and the product in 64 bits.
int64_t sellValue(const WeaponData& weapon) {
    if (!isFoundOnly(weapon)) return weapon.sellPrice;
    return weapon.grade > HighestSoldGrade ? 0 : (int64_t{weapon.attack} + weapon.defence) * SilverPerStrength;
}

std::string figure(const char* name, int64_t value) {
    return fmt::sprintf("%s %d", name, value);
}

std::string priceLine(int32_t price, int32_t currency) {
    constexpr std::array words{"积分", "银两", "元宝"};
    // The currencies run from 1 to 3 and the words from 0 to 2. Any other value, such as the
    // default 0, gives an empty line, which still takes its place in the column.
    if (currency < Points || currency > Gold) return {};
    return fmt::sprintf("%s:%d%s", "购买价格", price, words[currency - Points]);
}

std::vector<std::string> skillLines(const std::string& code) {
    std::vector<std::string> lines;
    const auto* row = lookUp(session().weaponTable, code);
    if (!row) return lines;
    // An id without a row in the skill table is passed over, so there may be fewer lines than ids.
    for (const int32_t id : row->extraValues) {
        if (const auto* skill = lookUp(session().weaponSkillTable, id)) {
            lines.push_back(engine::cutUtf8(fmt::sprintf("%s:%s", skill->text2, skill->text3), LongestLine));
        }
    }
    return lines;
}

const char* whyNotEquipped(const WeaponData& weapon) {
    if (weapon.equipped >= weapon.owned) return "";
    // Upkeep is tested before strength, so a weapon held back by both shows the upkeep text.
    // Without upkeep, a low or negative income is no reason.
    if (weapon.upkeep != 0 && g_Player.income < weapon.upkeep) return "维护费不够，需要购买更多地地产才可以装备";
    return "战斗力不足，可以到商店购买升级点提升战斗力";
}

}  // namespace

WeaponPopup::WeaponPopup(WeaponData weapon, WeaponPopupMode mode, int32_t target, int32_t quickBuyOffer,
                         int32_t currency)
    : weapon_(std::move(weapon)), mode_(mode), target_(target), quickBuyOffer_(quickBuyOffer), currency_(currency) {}

void WeaponPopup::init() {
    // The frame comes first, as both corners that place everything else are taken from it.
    frame_ = addPicture("Common/popup_bg_b.png", ScreenCenter)->bounds();
    dataLayer();
}

void WeaponPopup::dataLayer() {
    addPicture(weapon_.iconPath, topLeft() + Point{100, -180});
    const float titleX = mode_ == WeaponPopupMode::Obtained ? 40 : 20;
    title_ = addLabel({}, topLeft() + Point{titleX, -50},
                      {.size = 28, .color = Parchment, .anchor = Anchor::Left, .maxWidth = frame_.width - 60});
    addFigures();
    addControls();
    // Last, because it writes to the title, equipped and warning labels and sets the buttons made
    // above.
    showCounts();
}

void WeaponPopup::addFigures() {
    const Point top = topLeft() + Point{185, -100};
    std::vector<std::string> skills = skillLines(weapon_.code);
    // Moves down by one pitch with each line, so a line added or taken out shifts all that follow,
    // the warning included.
    Point at = top;
    // Beside the skills a line keeps short of them: "解锁等级" with a two-figure level would run under the first one.
    float beside = skills.empty() ? 0 : SkillsRight - SkillsGap;
    const auto addLine = [&](std::string text) {
        auto label = addLabel(std::move(text), at, {.color = Parchment, .anchor = Anchor::Left, .maxWidth = beside});
        at.y -= LinePitch;
        return label;
    };
    addLine(figure("解锁等级", weapon_.unlockThreshold));
    addLine(figure("攻击", weapon_.attack));
    addLine(figure("防御", weapon_.defence));
    addLine(priceLine(weapon_.price, currency_));
    // Only the four lines above are narrowed to 94 when there are skills; from here on the width
    // is the same with or without them.
    beside = 0;
    // The weapon's skills stand beside the column, each 10 below the one before.
    Point skillAt = top + Point{SkillsRight, 0};
    for (std::string& skill : skills) {
        const auto label =
            addLabel(std::move(skill), skillAt, {.size = 18, .anchor = Anchor::TopLeft, .box = {200, 0}});
        // A skill may wrap inside its box, so the next one is placed by the height this one really
        // took.
        skillAt.y -= label->size().height + 10;
        // One skill is enough to turn the title red.
        title_->setColor(Colors::Red);
    }
    addLine(figure("卖出价格", sellValue(weapon_)));
    addLine(figure("维护费用", weapon_.upkeep));
    equipped_ = addLine({});
    // Hung from the top of the next line's slot: centred on the line, the box's first line would lie on the equipped
    // count above it.
    warning_ = addLabel({}, at + Point{0, LinePitch / 2},
                        {.size = 18, .color = Colors::Red, .anchor = Anchor::TopLeft, .box = {200, 50}});
}

void WeaponPopup::addControls() {
    // The order matters: a level that is too low hides every button, whatever the price. Buttons
    // that are not made stay null, and showCounts and isGuidedToBuy rely on that.
    if (g_Player.level < weapon_.unlockThreshold) {
        return addRemark(fmt::sprintf("等级%d解锁", weapon_.unlockThreshold), 170);
    }
    // An offer of the mystery shop keeps its trade buttons even at a price of 0.
    if (weapon_.price == 0 && mode_ != WeaponPopupMode::MysteryShop) return addSource();
    if (mode_ != WeaponPopupMode::Obtained) addTradeButtons();
}

// For a weapon that silver does not buy.
void WeaponPopup::addSource() {
    // The text and its lone button stand on the popup's middle line: further left the button would hang outside it.
    const Point lone{frame_.width / 2, 70};
    // An offer of 2 or more adds the purchase for gold, 0 allows a sale, and 1 leaves just the
    // source text.
    if (quickBuyOffer_ > 1) {
        const std::string offer = fmt::sprintf("%s:%d%s", "购买", QuickBuyGold, "个元宝");
        addRemark(weapon_.sourceText.empty() ? offer : weapon_.sourceText + "," + offer, 140);
        quickBuy_ = addTradeButton("购买", lone, [this] { menuBuyCallback2(); });
        return;
    }
    addRemark(weapon_.sourceText, 140);
    // The grade limit is the one in sellValue, above which a found weapon would fetch 0.
    if (quickBuyOffer_ == 0 && weapon_.grade <= HighestSoldGrade && isFoundOnly(weapon_)) {
        addTradeButton("卖出", lone, [this] { menuSaleCallback(); });
    }
}

void WeaponPopup::addTradeButtons() {
    sell_ = addTradeButton("卖出", {100, 100}, [this] { menuSaleCallback(); });
    buy_ = addTradeButton("购买", {300, 100}, [this] { menuBuyCallback(); });
    // A target of 1 gets no button of its own, since the plain buy button covers it. With a target
    // of 5 the button appears while fewer than 5 are owned and the silver suffices.
    if (mode_ == WeaponPopupMode::Target && target_ > std::max(weapon_.owned, 1) && canAffordTarget()) {
        buyMany_ = addTradeButton(fmt::sprintf("买%d个", target_), {200, 50}, [this] { menuBuyNumCallBack(); });
    }
}

void WeaponPopup::addRemark(const std::string& text, float y) {
    addLabel(engine::cutUtf8(text, LongestLine), bottomLeft() + Point{frame_.width / 2, y},
             {.size = 24, .color = Colors::Red, .box = {380, 100}, .align = Align::Center, .vAlign = VAlign::Center});
}

std::shared_ptr<Button> WeaponPopup::addTradeButton(std::string caption, Point place, Callback onTap) {
    return addButton({"Common/button_normal.png", "Common/button_highlight.png", "Common/button_BW.png"},
                     bottomLeft() + place, std::move(onTap), {.caption = std::move(caption), .size = StandardCaption});
}

// Runs at the end of the layout and again after each change of counts. Money is read afresh here
// too, so the buttons follow what the player has at that moment.
void WeaponPopup::showCounts() {
    title_->setText(title());
    equipped_->setText(figure("已装备", weapon_.equipped));
    warning_->setText(whyNotEquipped(weapon_));
    if (sell_) sell_->setEnabled(weapon_.owned > 0);
    if (buy_) buy_->setEnabled(funds() >= weapon_.price);
    if (quickBuy_) quickBuy_->setEnabled(g_Player.gold >= QuickBuyGold);
    if (buyMany_ && weapon_.owned < target_) buyMany_->setEnabled(canAffordTarget());
}

std::string WeaponPopup::title() const {
    if (mode_ == WeaponPopupMode::Obtained) return fmt::sprintf("%s%s:%s", "获得", "武器", weapon_.name);
    return weapon_.owned < 1 ? weapon_.name : fmt::sprintf("%s x%d", weapon_.name, weapon_.owned);
}

// What the player has of the money that the price is in.
int64_t WeaponPopup::funds() const {
    // Outside the mystery shop the money is silver, whatever currency_ says. Inside it, anything
    // but points and gold also falls through to silver.
    if (mode_ == WeaponPopupMode::MysteryShop && currency_ == Points) return g_Player.score;
    if (mode_ == WeaponPopupMode::MysteryShop && currency_ == Gold) return g_Player.gold;
    return g_Player.silver;
}

bool WeaponPopup::canAffordTarget() const {
    // Widening the target makes the product 64-bit: 2,000 missing at 2,000,000 each come to
    // 4,000,000,000, too much for 32 bits.
    return g_Player.silver >= weapon_.price * (int64_t{target_} - weapon_.owned);
}

void WeaponPopup::changeData(const std::string& code, int32_t owned, int32_t equipped) {
    // The caller passes on changes of any weapon, so those of others are dropped here.
    if (code != weapon_.code) return;
    weapon_.owned = owned;
    weapon_.equipped = equipped;
    showCounts();
}

// The guide holds the player here only while there is something to buy with.
bool WeaponPopup::isGuidedToBuy() const {
    // A locked weapon has no buy button and a poor player a disabled one; in both cases the popup
    // can be closed as usual. The answer depends on showCounts having set the button.
    return (g_Player.guideStep == 100 || g_Player.guideStep == 101) && buy_ && buy_->isEnabled();
}

void WeaponPopup::onEnter() {
    UpdataGuide();
}

void WeaponPopup::UpdataGuide() {
    if (isGuidedToBuy()) screens().addShieldinglayer(buy_->bounds());
}

void WeaponPopup::onTouchOutside() {
    if (!isGuidedToBuy()) close();
}

void WeaponPopup::menuBuyCallback() {
    if (mode_ == WeaponPopupMode::MysteryShop) {
        // In this mode target_ holds the slot of the offer, not a number of weapons.
        send(pt_ROLE_PShopBuy_REQ{.roleId = g_Player.roleId, .slotId = target_});
        screens().showLoading();
        return close();
    }
    send(pt_ROLE_BuyWeapon_REQ{.roleId = g_Player.roleId, .weaponCode = weapon_.code, .count = 1});
    SoundPlay::BUYITEMEffectPlay();
    // Once the guide is over the popup stays open, so that the player can buy again.
    if (g_Player.guideStep >= PlayerAttribute::GuideOver) return;
    screens().removeShieldinglayer();
    // A purchase at step 100 leads to 101 and one at 101 leads to 102, the step that updates the
    // mission guide below.
    if (isGuidedToBuy()) ++g_Player.guideStep;
    close();
    if (g_Player.guideStep == 102) screens().UpdataMissionGuide();
}

void WeaponPopup::menuBuyCallback2() {
    send(pt_ROLE_BuyWeaponFast_REQ{.roleId = g_Player.roleId, .weaponCode = weapon_.code});
    SoundPlay::BUYITEMEffectPlay();
}

void WeaponPopup::menuBuyNumCallBack() {
    send(pt_ROLE_BuyWeapon_REQ{.roleId = g_Player.roleId, .weaponCode = weapon_.code, .count = target_});
    SoundPlay::BUYITEMEffectPlay();
    // Clearing the member as the button goes lets a later showCounts skip it. The exchanged
    // pointer keeps the button alive until the call is done.
    std::exchange(buyMany_, nullptr)->removeFromParent();
}

void WeaponPopup::menuSaleCallback() {
    send(pt_ROLE_SellWeapon_REQ{.roleId = g_Player.roleId, .weaponCode = weapon_.code});
    SoundPlay::BUYITEMEffectPlay(SaleSound);
}

}  // namespace bxxl
