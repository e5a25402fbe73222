/*
 * Shows the lines of the team's fight in a window that can be dragged vertically. showLines() lays
 * the rows out in screen coordinates and passes their total height to the scrolling layer, which
 * needs it to find the upper end. The scrolling layer keeps its shift in y_, 0 at rest and growing
 * as the lines go up.
 */
#include "world/boss/boss_team_record_layer.h"

#include <algorithm>
#include <set>

#include "net/player_session.h"

namespace bxxl {
namespace {

constexpr Rect Window{54, 30, 624, 508};
constexpr float LineHeight = 50;
constexpr Point FirstLine{67, 480};  // on the screen, with the list at rest
constexpr float TextLeft = 10;
constexpr float PanelWidth = 630;

}  // namespace

BossTeamRecordDataLayer::BossTeamRecordDataLayer()
    : DragView(Window, {Axis::Vertical, 10, true}, {0.3f, Ease::BounceOut, true}) {
    // Taking off the window's origin lets rows be placed by screen position: the first line at
    // {67, 480} lands at {13, 450} within the window.
    content().setPosition({-Window.x, -Window.y});
}

void BossTeamRecordDataLayer::moveTo(float y) {
    y_ = y;
    content().setPosition({-Window.x, y - Window.y});
}

void BossTeamRecordDataLayer::onDrag(const Touch& touch) {
    moveTo(y_ + touch.delta().y);
}

// onDrag() sets no limits, so the lines are brought back here. Twelve lines are 600 high and end
// at 600 - 508 = 92; let go at 120 after an upward drag, they settle at 92.
void BossTeamRecordDataLayer::onRelease(const Touch& touch) {
    if (!takesAsDrag(touch)) return;
    const bool up = touch.location.y > touch.start.y;
    // A report shorter than the window stays at its rest when pushed up.
    const float end = std::max(0.f, rowsHeight_ - Window.height);
    if (!up && y_ < 0) {
        settle(y_, 0, [this](float y) { moveTo(y); });
    } else if (up && y_ > end) {
        settle(y_, end, [this](float y) { moveTo(y); });
    }
}

void BossTeamRecordLayer::init() {
    const auto panel = addPicture("Common/shop_bg_3.png", {});
    // Only the width is scaled, so the height read below still holds and the panel's bottom edge
    // stands at 25.
    panel->setScale(PanelWidth / panel->size().width, 1);
    panel->setPosition({365, panel->size().height / 2 + 25});
    list_ = add<BossTeamRecordDataLayer>();
}

void BossTeamRecordLayer::showLines() {
    std::set<int32_t> shown;
    View& lines = list_->content();
    lines.removeAllChildren();
    Point at = FirstLine;
    for (const CarbonTeamRecordVOData_NET& line : session().fightRecordLines) {
        // A repeated number is skipped before the position moves down, so it leaves no gap and is
        // not counted in the height.
        if (!shown.insert(line.lineNo).second) continue;
        const auto row = lines.addGroup(at);
        row->addPicture("BossFight/team3.png", {}, {.anchor = Anchor::Left});
        row->addLabel(line.text, {TextLeft, 0}, {.size = 24, .anchor = Anchor::Left});
        at.y -= LineHeight;
    }
    list_->setRowsHeight(LineHeight * static_cast<float>(shown.size()));
}

}  // namespace bxxl
