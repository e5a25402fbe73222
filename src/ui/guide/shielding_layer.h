#pragma once

#include "ui/screen.h"

namespace bxxl {

// The guide's mask: a veil with one hole over the control to press next, and a hand that points at it. Touches pass
// only through the hole; an empty hole blocks the whole screen.
class ShieldingLayer : public Screen {
public:
    explicit ShieldingLayer(Rect hole) : hole_(hole) {}

    void init() override;
    Rect hole() const { return hole_; }
    bool onTouchBegan(const Touch& touch) override;

private:
    void initPoint();

    Rect hole_;
};

}  // namespace bxxl
