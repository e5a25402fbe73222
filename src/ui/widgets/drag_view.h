#pragma once

#include "ui/view.h"

namespace bxxl {

// A window onto content that the finger drags: what the scrolling lists and the swiped pages share. Buttons in the
// content work as anywhere else, and let go of a touch that becomes a drag.
class DragView : public View {
public:
    explicit DragView(Rect viewport);

    View& content() const { return *content_; }
    void changeRect(Rect viewport);

    // While this gives false the content stays put; its buttons still work.
    std::function<bool()> canDrag;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    virtual void onDrag(const Touch& touch) = 0;
    virtual void onRelease(const Touch& touch) = 0;
    // Moves a value from one figure to another over the 0.3 s that content takes to settle.
    void settle(float from, float to, std::function<void(float)> apply);
    void stopSettling();

private:
    std::shared_ptr<View> content_;
};

}  // namespace bxxl
