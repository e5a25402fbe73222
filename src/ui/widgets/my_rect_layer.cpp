/*
 * Lays rows out downwards from the content's origin and scrolls them by one number, offset_.
 * Adding a row places it and then shows it if it is in sight. Dragging, scrolling and springing
 * back all pass through setOffset, which moves the content, builds or hides rows and calls
 * onScrolled. Changes to the order or number of rows go through placeAll, which works out the
 * places and the total height again.
 */
#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

namespace {

constexpr Settle SpringBack{0.3f, Ease::Linear, true};

}  // namespace

MyRectLayer::MyRectLayer(Rect viewport) : DragView(viewport, Dragging, SpringBack) {
    content().setPosition({0, viewport.height});
}

void MyRectLayer::addRow(std::shared_ptr<engine::Node> row, float height) {
    content().addChild(row);
    append({std::move(row), height});
}

View& MyRectLayer::addRow(float height) {
    return *addRow<View>(height);
}

void MyRectLayer::setRows(size_t count, float height, RowBuilder build) {
    const float kept = offset_;
    clear();
    build_ = std::move(build);
    // clear has set the offset to 0. It is put back before the rows are added, or the top rows
    // would be built although the list stands further down. The final scrollTo brings it into
    // range if the new list is shorter.
    offset_ = kept;
    for (size_t index = 0; index < count; ++index) append({nullptr, height});
    scrollTo(kept);
}

void MyRectLayer::append(Row row) {
    rows_.push_back(std::move(row));
    place(rows_.size() - 1);
    showIfInSight(rows_.size() - 1);
}

void MyRectLayer::place(size_t index) {
    Row& row = rows_[index];
    const size_t column = index % columns_;
    // A row takes its top from the one before it, so rows must be placed in rising order. With two
    // columns and rows 50 high, rows 0 and 1 have top 0, and row 2 starts the next line at 50.
    row.top = index == 0 ? 0 : rows_[index - 1].top + (column == 0 ? rows_[index - 1].height : 0);
    // Rows draw upwards from their bottom-left corner, so y is the row's lower edge: top 50 and
    // height 50 give -100.
    if (row.node) row.node->setPosition({static_cast<float>(column) * columnPitch_, -row.top - row.height});
    totalHeight_ = std::max(totalHeight_, row.top + row.height);
}

void MyRectLayer::showIfInSight(size_t index) {
    // A removed row has no node either, and without this check it would be built again as if it
    // had never been shown.
    if (rows_[index].gone) return;
    // At offset 100 in a viewport 200 high, a row shows if it ends below 100 and starts above 300;
    // one that only touches an edge is hidden.
    const bool inSight = rows_[index].top + rows_[index].height > offset_ && rows_[index].top < offset_ + size().height;
    if (inSight && !rows_[index].node) {
        auto view = content().addGroup();
        rows_[index].node = view;
        place(index);
        build_(*view, index);
    }
    if (rows_[index].node) rows_[index].node->setVisible(inSight);
}

void MyRectLayer::removeRow(const engine::Node& row, AfterRemoval after) {
    const auto found = std::ranges::find_if(rows_, [&](const Row& entry) { return entry.node.get() == &row; });
    if (found == rows_.end()) return;
    found->node->removeFromParent();
    if (after == AfterRemoval::KeepPlaces) {
        // The entry stays, so the rows after it keep their index and place, and rowCount still
        // includes it.
        found->node = nullptr;
        found->gone = true;
        return;
    }
    rows_.erase(found);
    placeAll();
}

void MyRectLayer::arrangeRows(const std::vector<const engine::Node*>& order) {
    std::vector<Row> arranged;
    arranged.reserve(rows_.size());
    for (const engine::Node* node : order) {
        // Rows not yet built have a null node, so a null in the order must not match them.
        const auto found = std::ranges::find_if(rows_, [&](const Row& row) { return node && row.node.get() == node; });
        if (found == rows_.end()) continue;
        arranged.push_back(std::move(*found));
        // A row is taken out once it is found, so naming it twice does not add it twice.
        rows_.erase(found);
    }
    for (Row& rest : rows_) arranged.push_back(std::move(rest));
    rows_ = std::move(arranged);
    placeAll();
}

void MyRectLayer::placeAll() {
    // place only ever raises the total, so it must start from 0 for the list to become shorter.
    totalHeight_ = 0;
    for (size_t index = 0; index < rows_.size(); ++index) place(index);
    // Brings the offset back into range: if 500 units shrink to 350 in a viewport of 200, an
    // offset of 300 becomes 150.
    scrollTo(offset_);
}

void MyRectLayer::clear() {
    content().removeAllChildren();
    rows_.clear();
    totalHeight_ = 0;
    // A spring back left running would write its old offsets over the 0 set here.
    stopSettling();
    offset_ = 0;
    content().setPosition({0, size().height});
}

size_t MyRectLayer::rowsReached() const {
    const float bottom = offset_ + size().height;
    // A binary search, which relies on place giving tops that never fall from one row to the next.
    // Rows 50 high in a viewport of 120 at offset 0 give 3.
    return std::ranges::partition_point(rows_, [=](const Row& row) { return row.top < bottom; }) - rows_.begin();
}

void MyRectLayer::setColumns(size_t count, float pitch) {
    // At least 1, because place divides by it.
    columns_ = std::max<size_t>(count, 1);
    columnPitch_ = pitch;
}

void MyRectLayer::SetTotalHeight(float height) {
    totalHeight_ = height;
    MoveToRightPosition();
}

void MyRectLayer::scrollTo(float offset) {
    stopSettling();
    setOffset(inRange(offset));
}

void MyRectLayer::scrollToEnd() {
    // The total lies past the last valid offset, and scrollTo cuts it to the one that shows the
    // end.
    scrollTo(totalHeight_);
}

// Every list of ours hangs its rows below the origin, so the way back into range is the one that keeps them in sight:
// the top row at the top, or the last row at the bottom.
void MyRectLayer::MoveToRightPosition() {
    settle(offset_, restingOffset(offset_), [this](float offset) { setOffset(offset); });
}

void MyRectLayer::onEnter() {
    // It may have been cleaned up while springing back.
    if (resumeStalledSettle()) setOffset(restingOffset(offset_));
}

void MyRectLayer::onDrag(const Touch& touch) {
    // Not held to the range, so the content can be pulled past its ends until the finger lifts.
    setOffset(offset_ + touch.delta().y);
}

void MyRectLayer::onRelease(const Touch& touch) {
    if (takesAsDrag(touch)) MoveToRightPosition();
}

void MyRectLayer::setOffset(float offset) {
    offset_ = offset;
    content().setPosition({0, size().height + offset});
    for (size_t index = 0; index < rows_.size(); ++index) showIfInSight(index);
    if (onScrolled) onScrolled();
}

float MyRectLayer::inRange(float offset) const {
    // Content shorter than the viewport can only rest at 0; the inner max also keeps the upper
    // bound from falling below the lower, which clamp does not allow.
    return std::clamp(offset, 0.f, std::max(0.f, totalHeight_ - size().height));
}

void RectLayer::onDrag(const Touch& touch) {
    setOffset(inRange(offset() + touch.delta().y));
}

void AsyncLoadingLayer::asyncstarttimer(float delay) {
    // The interval is read when the delay is over, so a setloading during the delay still counts.
    scheduleOnce("start", delay, [this] { schedule("fill", interval_, [this] { asyncloadingtimer(); }); });
}

void AsyncLoadingLayer::asyncloadingtimer() {
    if (!loadinginit()) unschedule("fill");
}

}  // namespace bxxl
