#pragma once

#include "ui/widgets/drag_view.h"

namespace bxxl {

// The ladder's opponents, as cards in a strip that is dragged sideways.
class LocalRingListDataLayer : public DragView {
public:
    LocalRingListDataLayer();

    // Rebuilds the cards from the session.
    void initData();
    void clearLocalRingListData();

protected:
    void onExit() override { clearLocalRingListData(); }
    void onDrag(const Touch& touch) override;
    void onRelease(const Touch&) override {}

private:
    void shiftTo(float x);

    float scrollWidth_ = 0;
};

}  // namespace bxxl
