/*
 * Shows the forge page and the blueprint list by turns as their host. The forge page is hidden,
 * not removed, while the list is open, so returning without a new blueprint finds it as it was.
 */
#include "character/compose/new_compose_layer.h"

#include "character/compose/drowing_layer.h"
#include "character/compose/new_merge_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {

void NewComposeLayer::init() {
    addBackdrop("Common/bg.png");
    LayerManage::backBtn(*this, [this] { menuReturnCallback(); });
    // No page exists yet, so 0 builds an empty one here.
    showMergeInfo(0);
}

void NewComposeLayer::showMergeInfo(int32_t blueprintId) {
    closeList();
    // With a page at hand, 0 only shows it again; a blueprint's id replaces it with a new page.
    if (forgePage_ && blueprintId == 0) return forgePage_->setVisible(true);
    if (forgePage_) forgePage_->removeFromParent();
    forgePage_ = add<NewMergeLayer>(*this, blueprintId, ComposeMode::Smithy);
}

void NewComposeLayer::showDrowingInfo() {
    closeList();
    forgePage_->setVisible(false);
    listPage_ = add<DrowingLayer>(*this, Rect{0, 90, 480, 530}, ComposeMode::Smithy);
}

void NewComposeLayer::closeList() {
    // The member is cleared as the page goes, because menuReturnCallback takes a set listPage_ to
    // mean that the list is open.
    if (listPage_) std::exchange(listPage_, nullptr)->removeFromParent();
}

void NewComposeLayer::menuReturnCallback() {
    listPage_ ? showMergeInfo(0) : screens().ComposeLayerToScene();
}

}  // namespace bxxl
