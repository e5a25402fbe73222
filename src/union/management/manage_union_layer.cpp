/*
 * Scrolls the form and feeds it from the hub's record. The panel is made in init, filled when the
 * page enters, and has one reward rewritten after a claim; without a record it is left as it is.
 */
#include "union/management/manage_union_layer.h"

#include "union/hub/union_control_layer.h"
#include "union/management/manage_union_data_layer.h"

namespace bxxl {

ManageUnionLayer::ManageUnionLayer(unionControlLayer& hub, Rect area) : RectLayer(area), hub_(hub) {}

void ManageUnionLayer::init() {
    panel_ = content().add<ManageUnionDataLayer>();
    SetTotalHeight(ManageUnionDataLayer::Height);
}

void ManageUnionLayer::onEnter() {
    RectLayer::onEnter();
    if (const UnionDetailData* detail = hub_.getUnionData()) panel_->show(*detail);
}

bool ManageUnionLayer::onTouchBegan(const Touch& touch) {
    return touch.location.y >= 48 && touch.location.y <= 470;
}

void ManageUnionLayer::onDrag(const Touch& touch) {
    const float next = offset() + touch.delta().y;
    // In a window 448 high the last offset is 748 - 448 = 300: from 295 a drag of 5 is taken and
    // one of 10 changes nothing.
    if (next > totalHeight() - size().height) return;
    setOffset(std::max(next, 0.f));
}

void ManageUnionLayer::changeUnionRewards() {
    if (const UnionDetailData* detail = hub_.getUnionData()) panel_->showRewards(*detail);
}

void ManageUnionLayer::changeUnionWeekRewards() {
    if (const UnionDetailData* detail = hub_.getUnionData()) panel_->showWeekRewards(*detail);
}

void ManageUnionLayer::menuReturnCallBack() {
    panel_->menuReturnChangeData();
    hub_.memberListToManage();
}

}  // namespace bxxl
