#pragma once

#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

// The helper panel's task pages come back from a drag by a rule of their own: pushed up past its total height, a page
// returns to it; pulled down below the top of its window, it returns to the top; otherwise it stays where it was left.
class TaskPageList : public MyRectLayer {
public:
    using MyRectLayer::MyRectLayer;

protected:
    void onRelease(const Touch& touch) override;
};

}  // namespace bxxl
