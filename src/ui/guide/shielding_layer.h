#pragma once

#include "ui/screen.h"

namespace bxxl {

// The guide's mask: a veil with one hole over the control to press next, and a hand that points at it. Touches pass
// only through the hole; an empty hole blocks the whole screen.
class ShieldingLayer : public Screen {
public:
    void init() override;
    void setShieldingRect(Rect hole) { hole_ = hole; }
    // Builds the veil, and the hand unless the hole is empty, for the stored hole.
    void initPoint();
    Rect hole() const { return hole_; }
    bool onTouchBegan(const Touch& touch) override;

private:
    Rect hole_;
};

}  // namespace bxxl
