/*
 * Turns touches into calls to the subclass's onDrag and onRelease, and animates the content home
 * through settle. The return is one tagged action, so stopSettling can find and end it. A settle
 * may switch the view's touches off, and heldOff_ remembers that until openTouch gives them back.
 */
#include "ui/widgets/drag_view.h"

namespace bxxl {
namespace {

constexpr int SettleAction = 1;

}  // namespace

bool DragRule::passedBy(const Touch& touch) const {
    const Point now = touch.location - touch.start;
    // With sticks, a finger that went 15 units and came back to 3 still passes a `beyond` of 10,
    // because reach keeps the 15; without it only the 3 counts. Exactly 10 is not yet a drag.
    const Point travel = sticks ? touch.reach : Point{std::abs(now.x), std::abs(now.y)};
    switch (axis) {
        case Axis::Horizontal: return travel.x > beyond;
        case Axis::Vertical: return travel.y > beyond;
        case Axis::Either: return travel.x > beyond || travel.y > beyond;
    }
    return false;
}

DragView::DragView(Rect viewport, DragRule rule, Settle settle)
    : content_(engine::make<View>()), rule_(rule), settle_(settle) {
    addChild(content_);
    changeRect(viewport);
    setScrolls(true);
    enableTouch(TouchPriority::List);
}

void DragView::changeRect(Rect viewport) {
    setPosition(viewport.origin());
    setSize(viewport.size());
    // The clip is in the view's own coordinates, so it starts at 0,0 wherever the viewport lies.
    setClip(Rect{{0, 0}, viewport.size()});
}

bool DragView::isSettling() const {
    return hasAction(SettleAction);
}

bool DragView::onTouchBegan(const Touch& touch) {
    return hit(touch.location);
}

void DragView::onTouchMoved(const Touch& touch) {
    if (!follows() || touch.delta() == Point{}) return;
    // The finger takes over from a running settle, which would otherwise go on moving the content
    // against it.
    stopSettling();
    onDrag(touch);
}

void DragView::onTouchEnded(const Touch& touch) {
    if (follows()) onRelease(touch);
}

void DragView::onTouchCancelled(const Touch& touch) {
    onTouchEnded(touch);
}

bool DragView::takesAsDrag(const Touch& touch) const {
    return follows() && rule_.passedBy(touch);
}

void DragView::settle(float from, float to, std::function<void(float)> apply) {
    stopSettling();
    if (from == to) return;
    auto move = act::tween(settle_.seconds, [=](float progress) { apply(std::lerp(from, to, progress)); });
    if (settle_.ease == Ease::BounceOut) move = act::easeBounceOut(std::move(move));
    // Touches that were already off are left alone, so that openTouch does not later turn on what
    // someone else turned off.
    if (settle_.touchesOff && isTouchEnabled()) {
        heldOff_ = true;
        disableTouch();
    }
    runAction(act::sequence({std::move(move), act::call([this] { openTouch(); })}), SettleAction);
}

void DragView::stopSettling() {
    stopAction(SettleAction);
    openTouch();
}

bool DragView::resumeStalledSettle() {
    // The settle's own last step clears heldOff_, so a set flag with no action running means that
    // the action was removed midway.
    if (!heldOff_ || isSettling()) return false;
    openTouch();
    return true;
}

void DragView::openTouch() {
    if (std::exchange(heldOff_, false)) resumeTouch();
}

}  // namespace bxxl
