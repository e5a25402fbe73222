#pragma once

#include <cstdint>
#include <set>

#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

// A list of equally high rows that takes each key once. The hub's tab lists and the union chooser scroll alike: a
// list takes every touch that begins while it is shown, wherever it begins; a move of more than a unit up or down
// makes the touch a drag; and after a drag the list may bounce back over 0.3 s, taking no touches meanwhile.
class KeyedList : public MyRectLayer {
public:
    KeyedList(Rect viewport, float rowHeight) : MyRectLayer(viewport), rowHeight_(rowHeight) {}

    void removeAllRows() {
        keys_.clear();
        clear();
    }

    bool onTouchBegan(const Touch&) override { return true; }
    bool takesAsDrag(const Touch& touch) const override;
    // From now on the list takes no touches once it has left the screen, until it is turned on again.
    void goDeadWhenLeaving() { deadWhenLeaving_ = true; }

protected:
    // Appends an empty row; null when the key is listed already.
    View* addRowFor(int64_t key) { return takeKey(key) ? &addRow(rowHeight_) : nullptr; }
    // False when the key is listed already.
    bool takeKey(int64_t key) { return keys_.insert(key).second; }
    size_t keyCount() const { return keys_.size(); }

    void onEnter() override;
    void onExit() override;
    void onRelease(const Touch& touch) override;

private:
    float releasedOffset(const Touch& touch) const;

    float rowHeight_;
    std::set<int64_t> keys_;
    bool bouncing_ = false;
    float bounceEnd_ = 0;
    bool deadWhenLeaving_ = false;
};

}  // namespace bxxl
