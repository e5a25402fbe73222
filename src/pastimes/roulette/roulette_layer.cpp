/*
 * Runs the prize wheel from the request to the box with the prize. openRouletteLayer() takes the
 * prizes and asks for a spin, and showRouletteResult() sets the sector to stop at. One timer named
 * "turn" moves the pointer, first through fast ticks and then through slow ones until it reaches
 * that sector. The start button sets the wheel turning at once and asks for the prize list again,
 * which leads back to openRouletteLayer(). ChenkLayer sends its spin requests itself.
 */
#include "pastimes/roulette/roulette_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr Point Hub{587, 276};
constexpr Point CloseCorner{781, 401};
// A sector number indexes both this list and prizes_, and stands for 60 degrees of the pointer's
// turn.
constexpr std::array<Point, 6> PrizePlaces{{{681, 423}, {751, 290}, {681, 137}, {501, 137}, {422, 290}, {501, 423}}};
constexpr int FastTicks = 30;
constexpr float FastTick = 0.08f;
constexpr float SlowTick = 0.1f;
constexpr float TitleHeight = 620;

// What was won. It takes no touch: the wheel closes it when a touch ends.
class ResultBox : public View {
public:
    explicit ResultBox(const Roulette& prize) {
        addPicture("Common/popup_bg_s.png", ScreenCenter);
        addLabel("获得物品", {460, 420}, {.size = 30, .color = Parchment});
        addPicture(prize.picture, {360, 360});
        addLabel(fmt::sprintf("%sx1", prize.name), {490, 360},
                 {.size = 24, .color = Parchment, .anchor = Anchor::BottomLeft, .maxWidth = 200});
        addLabel(prize.text, {360, 300}, {.color = Parchment, .anchor = Anchor::TopLeft, .box = {240, 0}});
    }
};

}  // namespace

void RouletteLayer::openRouletteLayer(std::vector<Roulette_NET> prizes, int32_t spin) {
    prizes_ = std::move(prizes);
    // The loading overlay stays for its time-out.
    if (prizes_.empty()) return;
    // Noted before the request, since the spin's answer replaces the record that freeSpinsLeft()
    // reads. After the last free spin the count is 0, and the spin would then look like a paid
    // one.
    paid_ = freeSpinsLeft() <= 0;
    if (!paid_) {
        send(pt_ROLE_Roulette_REQ{.roleId = g_Player.roleId, .spin = spin});
    } else {
        send(pt_ROLE_RouletteScore_REQ{.roleId = g_Player.roleId, .spin = spin});
    }
}

void RouletteLayer::showRouletteResult(std::optional<Roulette> prize) {
    // Sectors index both prizes_ and PrizePlaces, so the two must be of equal length.
    if (prizes_.size() != PrizePlaces.size()) return;
    prize_ = std::move(prize);
    const auto won = std::ranges::find(prizes_, session().role_Roulette_NET_().value3, &Roulette_NET::value1);
    // The position in the list is the sector, 0 to 5. Without a match there is no target, and the
    // wheel stops at its first slow tick.
    target_ = won == prizes_.end() ? std::nullopt : std::optional<size_t>(won - prizes_.begin());

    state_ = State::Turning;
    // Tells menuStopButton() that a new prize has come, so that the wheel slows down and does not
    // close.
    box_ = Box::None;
    const bool built = !isRunning();
    if (built) {
        // Over whatever is shown: the main menu, a town or the routine tasks.
        screens().removeShieldinglayer();
        screens().showOverMap(ScreenId::Roulette);
        build();
    }
    icons_->removeAllChildren();
    for (size_t sector = 0; sector < prizes_.size(); ++sector) {
        const auto goods = Roulette::find(static_cast<Roulette::Kind>(prizes_[sector].kind), prizes_[sector].text3);
        // A prize that the tables lack leaves its place empty, but keeps its sector.
        if (goods) icons_->addPicture(goods->picture, PrizePlaces[sector], {.scale = 0.8f});
    }
    // A wheel just built starts its own turn here. One already on show was set turning by
    // menuStart().
    if (built) {
        showFreeSpins();
        menuStartButton();
        showCost(paid_);
        return;
    }
    // The wheel turns on from where it is, its fast turns counted anew from the answer.
    ticks_ = 0;
    // A timer still running is left as it is; in the slow phase it simply heads for the new
    // target.
    if (!isScheduled("turn")) schedule("turn", FastTick, [this] { updateTime(); });
}

void RouletteLayer::build() {
    removeAllChildren();
    // The box went with the other children. Left set, this pointer would make the next press of
    // the start button close a box that is no longer there.
    resultBox_ = nullptr;
    add<engine::ColorLayer>(Color{118, 116, 106}, 204);
    addPicture("Roulette/roulette_count.png", {853, 568});
    freeSpins_ = addLabel({}, {855, 554}, {.size = 26, .color = Colors::Yellow});
    addPicture("Roulette/roulette.png", {18, 2}, {.anchor = Anchor::BottomLeft});
    icons_ = addGroup();
    const auto close = addButton(Pictures::close(), CloseCorner, [this] { menuReturnCallback(); });
    close->setPosition(CloseCorner + close->bounds().size().center());
    addButton("Roulette/roulette_start.png", Hub, [this] { menuStart(); });
    pointer_ = addPicture("Roulette/roulette_pointer.png", Hub);
    sector_ = 0;
}

void RouletteLayer::showFreeSpins() {
    freeSpins_->setText(std::to_string(freeSpinsLeft()));
}

void RouletteLayer::showCost(bool paid) {
    if (!paid) return;
    const auto cost = cost_ = addLabel(fmt::sprintf("%s  -%d", "积分", session().config.value10), {50, 160},
                                       {.size = 64, .color = Colors::Yellow});
    // Moves 800 units to the right, from x 50 to 850, in 1.6 seconds, then fades and removes
    // itself.
    cost->runAction(act::sequence({act::moveBy(0.4f, {100, 0}), act::moveBy(0.8f, {350, 0}),
                                   act::moveBy(0.4f, {350, 0}), act::fadeOut(0.1f), act::removeSelf()}));
}

void RouletteLayer::menuStart() {
    if (state_ != State::Idle) return;
    // With the box open, the press only closes it; another press is needed to spin.
    if (resultBox_) return closeRouletteResult();
    send(pt_DATA_GetRoulette_REQ{.roleId = g_Player.roleId});
    showFreeSpins();
    // Blocks further presses until the wheel stops and the state is Idle again.
    state_ = State::Turning;
    menuStartButton();
    // Shown ahead of the answer, so it checks that the score covers the price. A wheel built by
    // showRouletteResult() goes by paid_ instead.
    showCost(freeSpinsLeft() <= 0 && g_Player.score >= session().config.value10);
}

// Each spin starts from the first sector, and counts its first fast turn as done.
void RouletteLayer::menuStartButton() {
    sector_ = 0;
    ticks_ = 1;
    if (cost_) cost_->removeFromParent();
    cost_ = nullptr;
    schedule("turn", FastTick, [this] { updateTime(); });
}

// From a count of 1 it takes 29 calls to reach 30, about 2.3 seconds, which leaves the pointer in
// sector 5. If an answer resets the count to 0, 30 more calls follow.
void RouletteLayer::updateTime() {
    turnToNextSector(FastTick, 0);
    if (++ticks_ >= FastTicks) menuStopButton();
}

void RouletteLayer::menuStopButton() {
    if (box_ == Box::Shown) {
        unschedule("turn");
        state_ = State::Idle;
        return closeRouletteResult();
    }
    // The last prize's box has been closed and no new prize came: the spin was refused, and the wheel goes.
    if (target_ && box_ == Box::Closed) return menuReturnCallback();
    // Also the way for a wheel without a target, which updateResultTime() then stops at once.
    schedule("turn", SlowTick, [this] { updateResultTime(); });
}

// Each call moves one sector or ends the spin. From sector 5 with target 2 the pointer passes 0
// and 1 to reach 2, and the fourth call stops it and shows the box.
void RouletteLayer::updateResultTime() {
    if (target_ && sector_ != *target_) return turnToNextSector(SlowTick, 20);
    unschedule("turn");
    state_ = State::Idle;
    showRouletteResultToInfo();
}

void RouletteLayer::turnToNextSector(float seconds, float extraDegrees) {
    sector_ = (sector_ + 1) % PrizePlaces.size();
    // Ends a turn still in progress, so that two rotations never work on the pointer together.
    // Sector 2 means 120 degrees in the fast phase and 140 in the slow one.
    pointer_->stopAllActions();
    pointer_->runAction(act::rotateTo(seconds, static_cast<float>(sector_) * 60 + extraDegrees));
}

void RouletteLayer::showRouletteResultToInfo() {
    // Without a known prize no box appears and box_ stays None.
    if (!prize_) return;
    resultBox_ = add<ResultBox>(*prize_);
    box_ = Box::Shown;
}

void RouletteLayer::closeRouletteResult() {
    if (!resultBox_) return;
    resultBox_->removeFromParent();
    resultBox_ = nullptr;
    // Set only when a box was really open. It stays until the next prize, and menuStopButton()
    // reads it as a sign that none has come.
    box_ = Box::Closed;
}

void RouletteLayer::onTouchEnded(const engine::Touch&) {
    closeRouletteResult();
}

void RouletteLayer::menuReturnCallback() {
    // Stopped first, so that no later tick turns the pointer or opens a box after the wheel has
    // been left.
    unschedule("turn");
    if (screens().isAttached(ScreenId::MainMenu)) return screens().hideOverMap(ScreenId::Roulette);
    // Over a town the main menu is not beneath it: the town stays current.
    screens().detach(ScreenId::Roulette, engine::Cleanup::Keep);
    screens().returnTo(screens().previousScreen());
}

void ChenkLayer::init() {
    addPicture("Common/popup_bg_b.png", ScreenCenter);
    // The title's top stays on the screen.
    const auto title = addPicture("Roulette/roulette_title.png", {ScreenCenter.x, TitleHeight});
    // On a screen 640 high, a title 80 high would stand at 600 instead of 620.
    title->setPosition({ScreenCenter.x, std::min(TitleHeight, ScreenSize.height - title->size().height / 2)});
    // The button keeps its own copy of the request, filled in when the popup is built. The overlay
    // is raised before sending, and the answer handlers take it down first thing, even for a
    // refusal.
    const auto offer = [this](std::string caption, float y, auto request) {
        const auto spin = [this, request] {
            screens().showLoading();
            send(request);
            close();
        };
        addChild(LayerManage::btnLable({ScreenCenter.x, y}, std::move(caption), spin,
                                       {"Roulette/roulette_btn.png", "Roulette/roulette_btn2.png"}));
    };
    offer(fmt::sprintf("%d积分转一次", session().config.value10), 420,
          pt_ROLE_RouletteScore_REQ{.roleId = g_Player.roleId, .spin = kind_});
    offer(fmt::sprintf("%d积分转十次", session().config.value11), 300,
          pt_ROLE_RouletteScore2_REQ{.roleId = g_Player.roleId});
}

}  // namespace bxxl
