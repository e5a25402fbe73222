/*
 * Lets the player choose how many times to sweep a mine, start the sweep, watch its time run down
 * and collect what it dropped. The popup keeps its own state and count, which UpdateData
 * overwrites from the session's sweep record whenever that changes. The state decides the button's
 * caption, whether the count can be altered and whether drops are shown. The controls and the
 * countdown must exist before any of this is updated, so init builds them first.
 */
#include "world/missions/cleansing_popup_layer.h"

#include "character/catalog.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int32_t MostSweeps = 99;
constexpr Point Controls = ScreenCenter + Point{100, 0};
constexpr Point DropOrigin = ScreenCenter + Point{-110, 55};
constexpr float ButtonScale = 0.8f;
constexpr float DropBackScale = 0.8f, DropPictureScale = 0.5f;
constexpr float DropGapAcross = 15, DropGapDown = 5;
constexpr int DropsALine = 2;
constexpr int BackDepth = 1, TextDepth = 2, DropDepth = 2, DropTopDepth = 3;
constexpr TextStyle Heading{.size = 18, .z = TextDepth};

// One kind of goods that a sweep dropped.
struct CleanUpSimpleData {
    std::string picture;
    int32_t count = 0;
};

// Weapons are looked up first, so a code found in both catalogs is shown as a weapon. A code in
// neither gives nothing, and the drop is passed over.
std::optional<CleanUpSimpleData> entryOf(const CleanWeapon_NET& drop) {
    if (const auto weapon = findWeapon(drop.weaponCode)) return {{weapon->iconPath, drop.count}};
    if (const auto item = findItem(drop.weaponCode)) return {{item->iconPath, drop.count}};
    return std::nullopt;
}

const char* startCaption(int32_t state) {
    switch (state) {
        case SweepState::Running: return "扫荡中";
        case SweepState::Finished: return "领取奖励";
        default: return "开始扫荡";
    }
}

}  // namespace

void CleansingPopupLayer::init() {
    // The strip along the top, with the cross painted on it, counts as outside.
    const auto background = addPicture("Mission/cleans_bg.png", ScreenCenter);
    background->setScale(0.7f, 0.8f);
    const Rect area = background->bounds();
    // Takes 10 off the left, right and bottom and 45 off the top: an area 400 high leaves a box of
    // 345.
    setBox({area.x + 10, area.y + 10, area.width - 20, area.height - 55});
    addYield();
    addControls();
    // The popup's own count: the label keeps what it showed until the first tick, and a tick that finds no seconds
    // left finishes the sweep.
    const Countdown::Rules rules{.interval = 1,
                                 .ends = Countdown::Ends::OnTheTickAfterZero,
                                 .away = Countdown::Away::Waits,
                                 .writesAtStart = false,
                                 .writesBeforeCounting = false};
    // Comes after addControls, as its callbacks write to the time label and the button's caption.
    // When the count ends, only the popup's state changes; no request is sent.
    countdown_ = add<Countdown>(
        rules, [this](int64_t left) { time_->setText(formatCountdown(left)); },
        [this] { setState(SweepState::Finished); });
    showCount(fewestSweeps());
}

void CleansingPopupLayer::addYield() {
    dropsTitle_ = addLabel("扫荡获得的物品", ScreenCenter + Point{-100, 135}, Heading);
    const Crystal crystal = crystalOf(mine_.sequence);
    addPicture(crystal.picture, DropOrigin, {.z = BackDepth});
    addLabel(crystal.name, ScreenCenter + Point{-110, -9}, {.size = 24, .z = TextDepth});
    addLabel(fmt::sprintf("%s%s:%d", "一次", "能量消耗", energyPerSweep()), ScreenCenter + Point{-110, -59},
             {.z = TextDepth});
    // The drops lie over the crystal, the first of them on its very point.
    drops_ = addGroup();
    drops_->setZOrder(DropDepth);
}

void CleansingPopupLayer::addControls() {
    title_ = addLabel(mine_.name, Controls + Point{0, 145}, Heading);
    // The name and the time stay hidden until UpdateData has a sweep to show.
    title_->setVisible(false);
    addPicture("Mission/cleans_bg2.png", Controls + Point{0, 75}, {.scale = 0.8f, .z = BackDepth});
    addLabel("预计耗时", Controls + Point{0, 95}, Heading);
    time_ = addLabel(formatCountdown(0), Controls + Point{0, 60}, Heading);
    time_->setVisible(false);

    addPicture("Mission/cleans_bg2.png", Controls + Point{0, -40}, {.z = BackDepth});
    addLabel("扫荡次数", Controls + Point{0, -20}, Heading);
    const ButtonStyle small{.scale = ButtonScale, .z = BackDepth};
    addButton(
        {"Mission/button_jian.png", "Mission/button_jian_BW.png"}, ScreenCenter + Point{35, -57},
        [this] { menuReduceCallBack(); }, small);
    addButton(
        {"Mission/button_jia.png", "Mission/button_jia_BW.png"}, ScreenCenter + Point{96, -57},
        [this] { menuAddCallBack(); }, small);
    addButton(
        {"Mission/cleans_max.png", "Mission/cleans_max_BW.png"}, ScreenCenter + Point{153, -57},
        [this] { menuMaxCallBack(); }, small);
    countLabel_ = addLabel({}, ScreenCenter + Point{66, -55}, Heading);

    constexpr Point start = ScreenCenter + Point{103, -127};
    addButton({"Mission/button_cleans2.png", "Mission/button_cleans2_BW.png"}, start,
              [this] { menuCleansingCallBack(); }, {.z = BackDepth})
        ->setScale(0.7f, 0.8f);
    startCaption_ = addLabel(startCaption(state_), start, {.size = 24, .z = TextDepth});
}

int32_t CleansingPopupLayer::energyPerSweep() const {
    // The cost rises with the mine's place in the sequence: 100 at 0, 130 at 3.
    return 100 + 10 * mine_.sequence;
}

int32_t CleansingPopupLayer::fewestSweeps() const {
    // The division drops the remainder, and a mine that costs more never starts from a higher
    // count than a cheaper one.
    return LeastSweepEnergy / energyPerSweep();
}

int32_t CleansingPopupLayer::mostSweeps() const {
    // Bounded by the player's energy and by 99. At 130 a sweep, 1000 energy allows 7, while 20000
    // would pay for 153 and is cut to 99.
    return std::min(g_Player.energy / energyPerSweep(), MostSweeps);
}

void CleansingPopupLayer::showCount(int32_t count) {
    count_ = count;
    countLabel_->setText(std::to_string(count));
}

void CleansingPopupLayer::chooseCount(int32_t count) {
    // Once a sweep is under way or finished, the label shows that sweep's count, and the three
    // count buttons must not change it.
    if (state_ == SweepState::Idle) showCount(count);
}

void CleansingPopupLayer::menuReduceCallBack() {
    // A count at or below the least is set to the least, so repeated presses stop there.
    chooseCount(count_ > fewestSweeps() ? count_ - 1 : fewestSweeps());
}

void CleansingPopupLayer::menuAddCallBack() {
    // The limit follows the player's present energy: if that now pays for 7 while the count is 8,
    // the press sets 7.
    chooseCount(count_ < mostSweeps() ? count_ + 1 : mostSweeps());
}

void CleansingPopupLayer::menuMaxCallBack() {
    chooseCount(mostSweeps());
}

void CleansingPopupLayer::menuCleansingCallBack() {
    // Presses are ignored while a sweep runs, and in any other state except idle and finished.
    if (state_ != SweepState::Idle && state_ != SweepState::Finished) return;
    if (state_ == SweepState::Idle) {
        send(pt_ROLE_CleanupDo_REQ{.roleId = g_Player.roleId, .missionId = mine_.missionId, .count = count_});
    }
    send(pt_ROLE_CleanupGain_REQ{.roleId = g_Player.roleId});
    screens().showLoading();
}

void CleansingPopupLayer::setState(int32_t state) {
    state_ = state;
    startCaption_->setText(startCaption(state));
}

void CleansingPopupLayer::UpdateData() {
    // Before the first sweep answer there is no record, and the popup stays as init left it.
    if (!session().sweep) return;
    const RoleCleanUp_NET& sweep = *session().sweep;
    const bool idle = sweep.state == SweepState::Idle;
    setState(sweep.state);
    // An idle record brings the count back to the least, dropping what the player had chosen;
    // otherwise the record's own count is shown.
    showCount(idle ? fewestSweeps() : sweep.sweepCount);
    if (sweep.state == SweepState::Running && sweep.secondsLeft > 0) {
        countdown_->start(sweep.secondsLeft);
    } else if (sweep.state == SweepState::Running) {
        // No time is left to run, so the count is put at zero instead of started. By the rules
        // given in init, a tick that finds zero finishes the sweep.
        countdown_->set(0);
    } else if (sweep.state == SweepState::Finished) {
        countdown_->stop();
        countdown_->set(0);
        // Written directly, because a stopped countdown no longer ticks to update the label.
        time_->setText(formatCountdown(0));
    }
    dropsTitle_->setText(idle ? "有机率掉落:" : "扫荡获得的物品");
    title_->setVisible(true);
    time_->setVisible(true);
    // Must follow setState, since the drops are chosen by the popup's state. It also relies on the
    // check above that a sweep record exists.
    ShowGoodsData();
}

void CleansingPopupLayer::ShowGoodsData() {
    // The group is filled anew each time, or the drops of the last update would stay underneath.
    drops_->removeAllChildren();
    Point point = DropOrigin;
    int shown = 0;
    for (const CleanWeapon_NET& drop : session().sweep->weapons) {
        // An idle sweep shows no drops, even if its record lists some.
        const auto entry = state_ == SweepState::Idle ? std::nullopt : entryOf(drop);
        if (!entry) continue;
        const Size back =
            drops_->addPicture("Mission/mission_wbg.png", point, {.scale = DropBackScale, .z = DropDepth})->size();
        const Size scaled{back.width * DropBackScale, back.height * DropBackScale};
        drops_->addPicture(entry->picture, point + Point{0, 10}, {.scale = DropPictureScale, .z = DropTopDepth});
        drops_->addLabel(fmt::sprintf("x%d", entry->count), point - Point{0, 20}, {.z = DropTopDepth});
        point.x += scaled.width + DropGapAcross;
        // Two drops fill a line, and only those shown are counted, so one that was passed over
        // leaves no gap. With a backing of 100 by 100, scaled to 80 by 80, the second drop stands
        // 95 to the right of the first, and the third is back at the left, 85 lower.
        if (++shown % DropsALine == 0) point = {DropOrigin.x, point.y - scaled.height - DropGapDown};
    }
}

}  // namespace bxxl
