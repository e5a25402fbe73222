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
