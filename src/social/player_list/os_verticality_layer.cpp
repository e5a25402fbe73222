#include "social/player_list/os_verticality_layer.h"

#include <cmath>

namespace bxxl {
namespace {

constexpr size_t PoolSize = 10;

}  // namespace

OSVerticalityLayer::OSVerticalityLayer(Rect viewport, float rowHeight, const WidgetMaker& makeWidget)
    : MyRectLayer(viewport), rowHeight_(rowHeight) {
    while (pool_.size() < PoolSize) content().addChild(pool_.emplace_back(makeWidget()));
    onScrolled = [this] { updateWidget(); };
    updateWidget();
}

void OSVerticalityLayer::setShowList(std::vector<FriendShowData>& rows) {
    rows_ = &rows;
    changeList();
    resetPosition();
}

void OSVerticalityLayer::changeList() {
    SetTotalHeight(static_cast<float>(rowTotal()) * rowHeight_);
    updateWidget();
}

// A row keeps its widget for as long as it is in sight, so that a touch on it stays with it.
void OSVerticalityLayer::updateWidget() {
    const size_t start = getShowStart(), end = getShowEnd();
    for (size_t index = start; index < start + PoolSize; ++index) {
        OSVerticalityHandler& widget = *pool_[index % PoolSize];
        widget.setVisible(index < end);
        if (index >= end) continue;
        FriendShowData& row = (*rows_)[index];
        widget.setPosition({0, -rowHeight_ * static_cast<float>(index + 1)});
        widget.updateWidget(row);
        if (!row.summary && !std::exchange(row.queued, true)) widget.insertId(row.roleId);
    }
}

void OSVerticalityLayer::resetPosition() {
    scrollTo(0);
}

size_t OSVerticalityLayer::getShowStart() const {
    return std::min(static_cast<size_t>(std::max(0.f, offset()) / rowHeight_), rowTotal());
}

size_t OSVerticalityLayer::getShowEnd() const {
    const float rowsAboveBottom = std::ceil(std::max(0.f, offset() + size().height) / rowHeight_);
    return std::min(static_cast<size_t>(rowsAboveBottom), rowTotal());
}

int32_t OSVerticalityLayer::getShowindexToRoleid(size_t index) {
    if (index >= rowTotal()) return 0;
    FriendShowData& row = (*rows_)[index];
    row = {.roleId = row.roleId, .queued = true};
    return row.roleId;
}

}  // namespace bxxl
