/*
 * Runs a round at the dice table, from laying silver to showing the result. A touch on an area
 * opens the chip panel, which moves silver between the purse and that area's stake; a touch on the
 * bowl covers and shakes the dice, then sends the stakes. The server's answer uncovers the dice,
 * after which the winners blink, the win slides by and the stakes are cleared. `ready_` guards the
 * whole path: it is false while the panel is open or a throw is running, and whatever ends either
 * must set it again.
 */
#include "pastimes/casino/duchang_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "pastimes/casino/duchang_xiazhu_layer.h"
#include "pastimes/faces.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr float BarHeight = 48;
constexpr float TableTop = 680;
constexpr Rect Bowl{185, 571, 130, 80};
constexpr Color Ink{117, 58, 0};
constexpr float AnswerSeconds = 15;
constexpr float UncoverSeconds = 1.5f;
constexpr float BlinkSeconds = 0.3f;
constexpr int WinnerBlinks = 6;  // ticks: three times lit, three times not
constexpr int WinnersTag = 10000;
constexpr int DieTag = 110;  // and the two that follow
constexpr int ChipPanelTag = 120;
constexpr int ChipPanelZ = 3;
constexpr std::array<Point, 3> DiceInPan{{{190, 400}, {230, 390}, {270, 400}}};
constexpr std::array<Point, 3> DiceShown{{{160, 300}, {240, 290}, {320, 300}}};

// Four moves of 0.1 seconds, 0.4 in all. They are positions around the screen's centre, not steps
// from where the picture is, so it suits pictures that already stand there.
engine::ActionPtr shake() {
    std::vector<engine::ActionPtr> moves;
    for (const Point offset : {Point{-15, 0}, Point{15, 0}, Point{0, 10}, Point{0, -10}}) {
        moves.push_back(act::moveTo(0.1f, ScreenCenter + offset));
    }
    return act::sequence(std::move(moves));
}

}  // namespace

DuchangLayer::~DuchangLayer() {
    LayerManage::LayerremoveTexture(ScreenId::Duchang);
}

void DuchangLayer::init() {
    addPanel("Duchang/bsBg.png", {0, BarHeight, 960, 632});
    addPanel("Common/bottom_bg.png", {0, 0, 960, BarHeight});
    addTextButton(
        "返回", {66, BarHeight / 2}, [this] { menuReturnCallback(); }, 0.85f);
    addPicture("Duchang/bsOpen.png", Bowl.origin(), {.anchor = Anchor::BottomLeft});
    touchPanes_ = addGroup({}, 1);
    enableTouch(0);
    purseLabel_ = addLabel({}, {240, 248}, {.size = 24, .face = Bold, .color = Ink, .anchor = Anchor::Bottom});
    totalLabel_ = addLabel({}, {240, 530}, {.size = 24, .face = Bold, .color = Ink, .anchor = Anchor::Bottom});
    coins_ = addGroup();
    bowl_ = addGroup();
}

// Taking the panel away by its tag does not run its closing callback, so `ready_` would stay
// false; removeData() sets it again.
void DuchangLayer::onEnter() {
    removeChildByTag(ChipPanelTag);
    removeData();
}

// The table's own touches: a pane lights what is touched until the finger lifts.
bool DuchangLayer::onTouchBegan(const engine::Touch& touch) {
    const Point point = touch.location;
    // A touch that closes the chip panel sets `ready_` before it comes here, so the same touch can
    // open another area's chips.
    if (point.y < BarHeight || point.y > TableTop || !ready_) return false;
    const auto light = [this](Rect area) {
        touchPanes_->addAt<engine::ColorLayer>(area.origin(), Color{192, 192, 192}, 100, area.size());
    };
    if (Bowl.contains(point)) {
        light(Bowl);
        drawZhiShaizi();
    }
    for (BsCoin& bet : table_) {
        if (!bet.area.contains(point)) continue;
        light(bet.area);
        openChips(bet);
    }
    return true;
}

void DuchangLayer::onTouchEnded(const engine::Touch&) {
    touchPanes_->removeAllChildren();
}

void DuchangLayer::onTouchCancelled(const engine::Touch&) {
    touchPanes_->removeAllChildren();
}

void DuchangLayer::openChips(BsCoin& bet) {
    ready_ = false;
    removeChildByTag(ChipPanelTag);
    // Purse and total move by opposite amounts, so their sum holds while silver is laid. With
    // 300,000 in the purse a chip of 100,000 leaves 200,000; taking it back passes -100,000, which
    // is never above the purse. The callback keeps a reference to the area, so `table_` must not
    // be replaced while the panel is open.
    const auto changeStake = [this, &bet](int64_t amount) {
        if (amount > purse_) return;
        purse_ -= amount;
        total_ += amount;
        bet.stake += amount;
        updateLabel_sum_money();
        drawXiazhuCoin();
    };
    addChild(engine::make<Duchang_xiazhuLayer>(bet, changeStake, [this] { ready_ = true; }), ChipPanelZ, ChipPanelTag);
}

void DuchangLayer::updateLabel_sum_money() {
    purseLabel_->setText(fmt::sprintf("赌本:%lld", purse_));
    totalLabel_->setText(fmt::sprintf("总下注:%lld", total_));
}

void DuchangLayer::drawXiazhuCoin() {
    coins_->removeAllChildren();
    for (const BsCoin& bet : table_) {
        if (bet.stake <= 0) continue;
        // One chip stands for the whole stake, and it is halved on the sums because their areas
        // are narrow.
        coins_->addPicture(chipPicture(bet.stake), {bet.area.x, bet.area.top()},
                           {.anchor = Anchor::TopLeft, .scale = bet.isBigOrSmall() ? 1 : 0.5f});
    }
}

void DuchangLayer::drawZhiShaizi() {
    // Tests and clears the flag in one step, so a second touch on the bowl cannot start another
    // throw.
    if (!std::exchange(ready_, false)) return;
    pan_ = bowl_->addPicture("Duchang/bsPan.png", ScreenCenter);
    dice_ = bowl_->addGroup();
    // The throw is not known yet: these are the dice of the last roll, at first 1, 2, 3. showWin()
    // replaces them beneath the cover.
    drawDice();
    cover_ = bowl_->addPicture("Duchang/bsCover.png", {ScreenSize.width, ScreenSize.height});
    cover_->runAction(act::sequence({act::moveTo(0.5f, ScreenCenter), act::call([this] { drawZhiShaizi2(); })}));
}

void DuchangLayer::drawDice() {
    dice_->removeAllChildren();
    for (size_t die = 0; die < roll_.dice.size(); ++die) {
        // A die without a valid face is left out. The tag carries the die's index, so the others
        // still find their own places in `DiceShown`.
        if (roll_.dice[die] < 1 || roll_.dice[die] > 6) continue;
        dice_->addPicture(fmt::format("Duchang/bsDice{}.png", roll_.dice[die]), DiceInPan[die], {.scale = 0.5f})
            ->setTag(DieTag + static_cast<int>(die));
    }
}

void DuchangLayer::drawZhiShaizi2() {
    pan_->runAction(shake());
    cover_->runAction(act::sequence({shake(), act::call([this] { sendBet(); })}));
}

void DuchangLayer::sendBet() {
    pt_ROLE_BetData_REQ request{.roleId = g_Player.roleId};
    for (const BsCoin& bet : table_) {
        if (bet.stake > 0) request.bets.push_back({bet.point, bet.big, bet.triple, bet.odds, bet.stake});
    }
    send(request);
    // The player's silver has not been touched by the stakes, so giving up can restore the purse
    // from it.
    scheduleOnce("answer", AnswerSeconds, [this] {
        removeData();
        screens().popupPrompt("网络超时，请稍后再试！");
    });
}

void DuchangLayer::showWin(const BetData& roll) {
    g_Player.changeGlod(roll.purse);
    if (!isScheduled("answer")) {
        // The round was given up already; only the silver counts.
        purse_ = std::max(roll.purse, total_) - total_;
        return updateLabel_sum_money();
    }
    unschedule("answer");
    roll_ = roll;
    // The stakes themselves stay in `table_`, because deletePan() still works out the win from
    // them. The labels also wait for deletePan(), so the purse does not give the result away while
    // the dice are being uncovered.
    total_ = 0;
    purse_ = roll.purse;
    drawDice();
    for (const auto& die : dice_->children()) {
        die->runAction(act::moveTo(UncoverSeconds, DiceShown[die->tag() - DieTag]));
        die->runAction(act::scaleTo(UncoverSeconds, 1));
    }
    cover_->runAction(act::sequence({act::moveTo(UncoverSeconds, {1920, 1280}), act::call([this] { deletePan(); })}));
}

// The bowl is emptied before the win band is put into it, and the win is worked out before
// closeDrawWin() clears the stakes.
void DuchangLayer::deletePan() {
    bowl_->removeAllChildren();
    coins_->removeAllChildren();
    blinkWinners();
    drawWinOrLose(winnings(table_, roll_));
    updateLabel_sum_money();
    purseLabel_->runAction(act::sequence({act::scaleTo(0.2f, 4), act::scaleTo(0.3f, 1)}));
}

void DuchangLayer::blinkWinners() {
    blinks_ = 0;
    schedule("blink", BlinkSeconds, [this] { updateTime(); });
}

void DuchangLayer::updateTime() {
    removeChildByTag(WinnersTag);
    if (blinks_ >= WinnerBlinks) {
        blinks_ = 0;
        return unschedule("blink");
    }
    // Even counts leave the areas dark and odd ones light them: ticks 2, 4 and 6 are lit, and the
    // seventh removes the last panes and stops the timer.
    if (blinks_++ % 2 == 0) return;
    const auto panes = addGroup({}, 1);
    panes->setTag(WinnersTag);
    for (const BsCoin& bet : table_) {
        if (!bet.lightsUp(roll_)) continue;
        panes->addAt<engine::ColorLayer>(bet.area.origin(), Color{192, 192, 192}, 100, bet.area.size());
    }
}

void DuchangLayer::drawWinOrLose(int64_t win) {
    const auto band = bowl_->addGroup({0, 320});
    // Without a win the band is hidden but still made, because the end of its label's slide is
    // what clears the stakes and opens the table again.
    band->setVisible(win > 0);
    band->add<engine::ColorLayer>(Color{234, 117, 0}, 205, Size{960, 100});
    const auto text =
        band->addLabel(fmt::sprintf("你赢了:%lld", win), {960, 0}, {.size = 50, .anchor = Anchor::BottomLeft});
    text->runAction(act::sequence({act::moveTo(2, {-text->size().width, 0}), act::call([this] { closeDrawWin(); })}));
}

void DuchangLayer::closeDrawWin() {
    bowl_->removeAllChildren();
    for (BsCoin& bet : table_) bet.stake = 0;
    ready_ = true;
}

// The stakes are cleared before the coins are redrawn, so none are left on the table.
void DuchangLayer::removeData() {
    unschedule("answer");
    closeDrawWin();
    purse_ = g_Player.silver;
    total_ = 0;
    drawXiazhuCoin();
    updateLabel_sum_money();
}

void DuchangLayer::menuReturnCallback() {
    if (ready_) screens().DuchangToScene();
}

}  // namespace bxxl
