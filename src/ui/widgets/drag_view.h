#pragma once

#include "ui/view.h"

namespace bxxl {

enum class Axis { Horizontal, Vertical, Either };

// When a touch stops being a tap: once it is more than `beyond` units from its start along the axis (along x or along y
// for Either). A rule that sticks stays passed until the finger lifts; one that doesn't judges where the finger is now.
struct DragRule {
    Axis axis;
    float beyond;
    bool sticks;

    bool passedBy(const Touch& touch) const;
};

enum class Ease { Linear, BounceOut };

// How dragged content goes back to its place after the finger lifts.
struct Settle {
    float seconds;
    Ease ease;
    bool touchesOff;  // the view takes no touches until it has arrived
};

// A window onto content that the finger drags: what the scrolling lists and the swiped pages share. The content follows
// the finger from its first move. Buttons in the content work as anywhere else, and let go of a touch once the owner's
// rule calls it a drag.
class DragView : public View {
public:
    DragView(Rect viewport, DragRule rule, Settle settle);

    View& content() const { return *content_; }
    void changeRect(Rect viewport);
    bool isSettling() const;

    // While this gives false the content stays put; its buttons still work.
    std::function<bool()> canDrag;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool takesAsDrag(const Touch& touch) const override;

protected:
    virtual void onDrag(const Touch& touch) = 0;
    // Every release of a touch that began here, dragged or not.
    virtual void onRelease(const Touch& touch) = 0;
    // Moves a value from one figure to another the way the owner's settle says; nothing happens when they are equal.
    void settle(float from, float to, std::function<void(float)> apply);
    void stopSettling();
    // A settle that a clean-up stopped leaves the content short of its place and the touches off. This turns them on
    // again, and says whether the content must still be put in its place.
    bool resumeStalledSettle();

private:
    bool follows() const { return !canDrag || canDrag(); }
    void openTouch();

    std::shared_ptr<View> content_;
    DragRule rule_;
    Settle settle_;
    bool heldOff_ = false;
};

}  // namespace bxxl
