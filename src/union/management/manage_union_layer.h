#pragma once

#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

class ManageUnionDataLayer;
class unionControlLayer;

// The hub's management page: a window that scrolls the four sections.
class ManageUnionLayer : public RectLayer {
public:
    ManageUnionLayer(unionControlLayer& hub, Rect area);

    void init() override;
    void changeUnionRewards();
    void changeUnionWeekRewards();
    // Resets the form and goes to the overview page.
    void menuReturnCallBack();

    // A touch is taken between y 48 and 470, wherever it lies across the screen.
    bool onTouchBegan(const Touch& touch) override;

protected:
    // Shows the hub's record as it is when the page is put up.
    void onEnter() override;
    // A move that would carry the panel past its end is not followed; one past its start stops at it.
    void onDrag(const Touch& touch) override;
    float restingOffset(float offset) const override { return offset; }

private:
    unionControlLayer& hub_;
    std::shared_ptr<ManageUnionDataLayer> panel_;
};

}  // namespace bxxl
