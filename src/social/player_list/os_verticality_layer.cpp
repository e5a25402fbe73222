#include "social/player_list/os_verticality_layer.h"

#include <cmath>

namespace bxxl {
namespace {

constexpr size_t PoolSize = 10;
constexpr float TickSeconds = 0.3f;

}  // namespace

OSVerticalityLayer::OSVerticalityLayer(Rect viewport, float rowHeight, const WidgetMaker& makeWidget)
    : MyRectLayer(viewport), rowHeight_(rowHeight) {
    while (pool_.size() < PoolSize) {
        content().addChild(pool_.emplace_back(makeWidget()));
        pool_.back()->setVisible(false);
    }
}

void OSVerticalityLayer::onEnter() {
    MyRectLayer::onEnter();
    schedule("updatetimer", TickSeconds, [this] { updatetimer(); });
}

void OSVerticalityLayer::setShowList(std::vector<FriendShowData>& rows) {
    rows_ = &rows;
    changeList();
    resetPosition();
}

void OSVerticalityLayer::changeList() {
    laidOut_ = rowTotal();
    SetTotalHeight(static_cast<float>(rowTotal()) * rowHeight_);
}

// Rows that came since the last layout are laid out on this tick and drawn on the next.
void OSVerticalityLayer::updatetimer() {
    if (!rows_) return;
    if (rowTotal() != laidOut_) return changeList();
    updateWidget();
}

// A row keeps its widget for as long as it is in sight, so that a touch on it stays with it. The end row is drawn too.
void OSVerticalityLayer::updateWidget() {
    const size_t start = getShowStart(), end = getShowEnd();
    for (size_t index = start; index < start + PoolSize; ++index) {
        OSVerticalityHandler& widget = *pool_[index % PoolSize];
        const bool shown = index <= end && index < rowTotal();
        widget.setVisible(shown);
        if (!shown) continue;
        FriendShowData& row = (*rows_)[index];
        widget.setPosition({0, -rowHeight_ * static_cast<float>(index + 1)});
        widget.updateWidget(row);
        if (!row.drawn && !std::exchange(row.queued, true)) widget.insertId(row.roleId);
    }
}

void OSVerticalityLayer::resetPosition() {
    scrollTo(0);
}

// A row leaves the window once it is more than half a row above the top, and one enters it once it is less than half
// a row below the bottom.
size_t OSVerticalityLayer::getShowStart() const {
    const float passed = std::floor(std::max(0.f, offset() - rowHeight_ / 2) / rowHeight_);
    return std::min(static_cast<size_t>(passed), rowTotal());
}

size_t OSVerticalityLayer::getShowEnd() const {
    const float reached = std::floor(std::max(0.f, offset() + size().height + rowHeight_ / 2) / rowHeight_);
    return std::min(static_cast<size_t>(reached), rowTotal());
}

int32_t OSVerticalityLayer::getShowindexToRoleid(size_t index) {
    if (index >= rowTotal()) return 0;
    FriendShowData& row = (*rows_)[index];
    row.drawn = false;
    row.queued = true;
    row.chance = {};
    return row.roleId;
}

}  // namespace bxxl
