#pragma once

#include <functional>

#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

// The pastimes' vertical lists: they stop at their top, stay where the finger leaves them, and take no move that would
// carry them up past their owner's limit, unless the owner lets it go on (to fetch more, say).
class HeldList : public MyRectLayer {
public:
    // The limit is the furthest offset from the top.
    HeldList(Rect viewport, std::function<float(const HeldList&)> limit, std::function<bool()> beyondLimit = {})
        : MyRectLayer(viewport), limit_(std::move(limit)), beyondLimit_(std::move(beyondLimit)) {}

    // The popups' lists: 68 beyond their content height.
    static float popupLimit(const HeldList& list) { return 68 + list.totalHeight(); }

protected:
    void onDrag(const Touch& touch) override {
        const float next = offset() + touch.delta().y;
        if (next > limit_(*this)) {
            if (!beyondLimit_ || !beyondLimit_()) return;
            setOffset(next);
            return;
        }
        setOffset(std::max(next, 0.f));
    }
    void onRelease(const Touch&) override {}
    float restingOffset(float offset) const override { return offset; }

private:
    std::function<float(const HeldList&)> limit_;
    std::function<bool()> beyondLimit_;
};

}  // namespace bxxl
