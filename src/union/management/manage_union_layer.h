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

protected:
    // Shows the hub's record as it is when the page is put up.
    void onEnter() override;

private:
    unionControlLayer& hub_;
    std::shared_ptr<ManageUnionDataLayer> panel_;
};

}  // namespace bxxl
