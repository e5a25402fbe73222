#pragma once

#include <cmath>

#include "engine/actions.h"
#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

// A list that the finger drags past its ends and that bounces back over 0.3 s once let go, taking no touches on the
// way. Where it comes back to is the list's own rule: restingAfter().
template <class List>
class BouncesBack : public List {
public:
    using List::List;

protected:
    static constexpr float Seconds = 0.3f;
    static constexpr int BounceAction = 0xB0;

    // Where a released drag takes the list; by default back into range.
    virtual float restingAfter(const Touch&) const { return this->inRange(this->offset()); }

    void onDrag(const Touch& touch) override { this->setOffset(this->offset() + touch.delta().y); }

    void onRelease(const Touch& touch) override {
        if (!this->takesAsDrag(touch)) return;
        bounceTo(restingAfter(touch));
    }

    void onEnter() override {
        List::onEnter();
        // A clean-up stops the bounce half way: put the list where it was going.
        if (heldOff_ && !this->hasAction(BounceAction)) {
            this->setOffset(target_);
            release();
        }
    }

private:
    void bounceTo(float to) {
        const float from = this->offset();
        if (from == to) return;
        target_ = to;
        if (!heldOff_ && this->isTouchEnabled()) {
            heldOff_ = true;
            this->disableTouch();
        }
        auto move = act::easeBounceOut(
            act::tween(Seconds, [this, from, to](float progress) { this->setOffset(std::lerp(from, to, progress)); }));
        this->stopAction(BounceAction);
        this->runAction(act::sequence({std::move(move), act::call([this] { release(); })}), BounceAction);
    }

    void release() {
        if (std::exchange(heldOff_, false)) this->resumeTouch();
    }

    bool heldOff_ = false;
    float target_ = 0;
};

}  // namespace bxxl
