#include "world/missions/cleansing_popup_layer.h"

#include "character/catalog.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int32_t MostSweeps = 99;
constexpr float YieldCenter = 365, ControlsCenter = 595;
constexpr Size DropCell{90, 80};
constexpr TextStyle Heading{.size = 18};

// One kind of goods that a sweep dropped.
struct CleanUpSimpleData {
    std::string picture;
    int32_t count = 0;
};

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
    const Rect area = addPicture("Mission/cleans_bg.png", ScreenCenter)->bounds();
    setBox({area.x + 10, area.y + 10, area.width - 20, area.height - 65});
    addYield();
    addControls();
    // The popup's own count: a tick that finds no seconds left finishes the sweep.
    const Countdown::Rules rules{.interval = 1,
                                 .ends = Countdown::Ends::OnTheTickAfterZero,
                                 .away = Countdown::Away::Stops,
                                 .writesAtStart = true,
                                 .writesBeforeCounting = false};
    countdown_ = add<Countdown>(
        rules, [this](int64_t left) { time_->setText(formatCountdown(left)); },
        [this] { setState(SweepState::Finished); });
    showCount(fewestSweeps());
}

void CleansingPopupLayer::addYield() {
    dropsTitle_ = addLabel("扫荡获得的物品", {YieldCenter, 432}, Heading);
    const Crystal crystal = crystalOf(mine_.sequence);
    crystal_ = addGroup();
    crystal_->addPicture(crystal.picture, {YieldCenter, 335});
    crystal_->addLabel(crystal.name, {YieldCenter, 262}, {.size = 24});
    drops_ = add<MyRectLayer>(Rect{YieldCenter - DropCell.width, 178, 2 * DropCell.width, 3 * DropCell.height});
    drops_->setColumns(2, DropCell.width);
    addLabel(fmt::sprintf("一次能量消耗:%d", energyPerSweep()), {YieldCenter, 160});
}

void CleansingPopupLayer::addControls() {
    addLabel(mine_.name, {ControlsCenter, 456}, Heading);
    addPicture("Mission/cleans_bg2.png", {ControlsCenter, 395});
    addLabel("预计耗时", {ControlsCenter, 416}, Heading);
    time_ = addLabel({}, {ControlsCenter, 378}, {.size = 22});

    constexpr float Line = 260;
    addPicture("Mission/cleans_bg2.png", {ControlsCenter, 280});
    addLabel("扫荡次数", {ControlsCenter, 304}, Heading);
    addButton({"Mission/button_jian.png", "Mission/button_jian_BW.png"}, {518, Line}, [this] { menuReduceCallBack(); });
    countLabel_ = addLabel({}, {559, Line}, {.size = 22, .maxWidth = 42});
    addButton({"Mission/button_jia.png", "Mission/button_jia_BW.png"}, {600, Line}, [this] { menuAddCallBack(); });
    addButton({"Mission/cleans_max.png", "Mission/cleans_max_BW.png"}, {659, Line}, [this] { menuMaxCallBack(); });

    start_ = addButton({"Mission/button_cleans2.png", "Mission/button_cleans2_BW.png"}, {ControlsCenter, 182},
                       [this] { menuCleansingCallBack(); }, {.caption = startCaption(state_), .size = 24});
}

int32_t CleansingPopupLayer::energyPerSweep() const {
    return 100 + 10 * mine_.sequence;
}

int32_t CleansingPopupLayer::fewestSweeps() const {
    return LeastSweepEnergy / energyPerSweep();
}

int32_t CleansingPopupLayer::mostSweeps() const {
    return std::min(g_Player.energy / energyPerSweep(), MostSweeps);
}

void CleansingPopupLayer::showCount(int32_t count) {
    count_ = count;
    countLabel_->setText(std::to_string(count));
}

void CleansingPopupLayer::chooseCount(int32_t count) {
    if (state_ == SweepState::Idle) showCount(count);
}

void CleansingPopupLayer::menuReduceCallBack() {
    chooseCount(count_ > fewestSweeps() ? count_ - 1 : fewestSweeps());
}

void CleansingPopupLayer::menuAddCallBack() {
    chooseCount(count_ < mostSweeps() ? count_ + 1 : mostSweeps());
}

void CleansingPopupLayer::menuMaxCallBack() {
    chooseCount(mostSweeps());
}

void CleansingPopupLayer::menuCleansingCallBack() {
    if (state_ != SweepState::Idle && state_ != SweepState::Finished) return;
    if (state_ == SweepState::Idle) {
        send(pt_ROLE_CleanupDo_REQ{.roleId = g_Player.roleId, .missionId = mine_.missionId, .count = count_});
    }
    send(pt_ROLE_CleanupGain_REQ{.roleId = g_Player.roleId});
    screens().showLoading();
}

void CleansingPopupLayer::setState(int32_t state) {
    state_ = state;
    setCaption(*start_, startCaption(state));
}

void CleansingPopupLayer::UpdateData() {
    if (!session().sweep) return;
    const RoleCleanUp_NET& sweep = *session().sweep;
    const bool idle = sweep.state == SweepState::Idle;
    setState(sweep.state);
    showCount(idle ? fewestSweeps() : sweep.sweepCount);
    const int64_t secondsLeft = sweep.state == SweepState::Running ? sweep.secondsLeft : 0;
    if (secondsLeft > 0) {
        countdown_->start(secondsLeft);
    } else {
        countdown_->stop();
        time_->setText(formatCountdown(0));
    }
    dropsTitle_->setText(idle ? "有机率掉落:" : "扫荡获得的物品");
    ShowGoodsData();
}

void CleansingPopupLayer::ShowGoodsData() {
    drops_->clear();
    for (const CleanWeapon_NET& drop : session().sweep->weapons) {
        const auto entry = state_ == SweepState::Idle ? std::nullopt : entryOf(drop);
        if (!entry) continue;
        View& cell = drops_->addRow(DropCell.height);
        cell.addPicture("Mission/mission_wbg.png", DropCell.center());
        cell.addPicture(entry->picture, DropCell.center() + Point{0, 10}, {.scale = 0.5f});
        cell.addLabel(fmt::sprintf("x%d", entry->count), DropCell.center() - Point{0, 25}, {.maxWidth = 70});
    }
    crystal_->setVisible(drops_->rowCount() == 0);
}

}  // namespace bxxl
