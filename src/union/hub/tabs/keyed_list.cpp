#include "union/hub/tabs/keyed_list.h"

namespace bxxl {
namespace {

constexpr DragRule Moved{Axis::Vertical, 1, true};
constexpr float BounceSeconds = 0.3f;
constexpr int BounceAction = 2;

}  // namespace

bool KeyedList::takesAsDrag(const Touch& touch) const {
    return (!canDrag || canDrag()) && Moved.passedBy(touch);
}

// A list shorter than its window goes back to its top; a longer one is brought back only over the end that the finger
// was pulling away from, and stays wherever else it was let go.
float KeyedList::releasedOffset(const Touch& touch) const {
    const float from = offset(), end = totalHeight() - size().height;
    if (end < 0) return 0;
    if (touch.location.y < touch.start.y && from < 0) return 0;
    if (touch.location.y > touch.start.y && from > end) return end;
    return from;
}

void KeyedList::onRelease(const Touch& touch) {
    if (!takesAsDrag(touch)) return;
    const float from = offset(), to = releasedOffset(touch);
    if (from == to) return;
    bouncing_ = true;
    bounceEnd_ = to;
    disableTouch();
    auto move = act::easeBounceOut(
        act::tween(BounceSeconds, [this, from, to](float progress) { setOffset(std::lerp(from, to, progress)); }));
    runAction(act::sequence({std::move(move), act::call([this] {
                                 bouncing_ = false;
                                 resumeTouch();
                             })}),
              BounceAction);
}

// A bounce that leaving the screen cut short ends where it was going.
void KeyedList::onEnter() {
    MyRectLayer::onEnter();
    if (!bouncing_ || hasAction(BounceAction)) return;
    bouncing_ = false;
    setOffset(bounceEnd_);
    resumeTouch();
}

void KeyedList::onExit() {
    if (deadWhenLeaving_) disableTouch();
    MyRectLayer::onExit();
}

}  // namespace bxxl
