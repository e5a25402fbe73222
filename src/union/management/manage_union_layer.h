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
    // Redraws from the hub's record.
    void updateData();
    // Resets the form and goes to the overview page.
    void menuReturnCallBack();

private:
    unionControlLayer& hub_;
    std::shared_ptr<ManageUnionDataLayer> panel_;
};

}  // namespace bxxl
