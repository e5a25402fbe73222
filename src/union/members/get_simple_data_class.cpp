/*
 * Grows a list of rows out of bare role ids. addGetList() queues an id, the scheduled tick lets
 * the queue ask for it through the subclass's sendItemMessage(), and the subclass brings the
 * answer to addRowOf(), which informs the queue and opens the row. rowsByRole_ decides who counts
 * as listed.
 */
#include "union/members/get_simple_data_class.h"

namespace bxxl {
namespace {

// One person at a time, every 0.1 s; the loader waits on an unanswered request and repeats it after 100 ticks.
constexpr RequestQueue::Rules Tick{
    .interval = 0.1f, .pace = RequestQueue::Pace::OneAtATime, .patience = 100, .retry = RequestQueue::Retry::AtOnce};

}  // namespace

GetSimpleDataClass::GetSimpleDataClass(unionControlLayer& hub, Rect area)
    : MyRectLayer(area), hub_(hub), queue_(Tick, [this](int32_t roleId) { sendItemMessage(roleId); }) {}

void GetSimpleDataClass::onEnter() {
    MyRectLayer::onEnter();
    schedule("updateTime", Tick.interval, [this] {
        beforeRequest();
        queue_.tick();
        afterRequest();
        // The waiting heads are swapped out before the loop, so one that arrives while they are
        // shown joins the next tick instead of changing the vector being walked.
        for (const int32_t id : std::exchange(headsWaiting_, {})) showWaitingHead(id);
    });
}

void GetSimpleDataClass::onDrag(const Touch& touch) {
    constexpr float lastRowEnd = 75 + 19;
    const float top = position().y + size().height;
    // With a top of 480 and 1000 of rows, the offset runs from 0 to 1000 - (480 - 94) = 614; with
    // 300 of rows the difference is negative and the list stays at 0.
    setOffset(std::clamp(offset() + touch.delta().y, 0.f, std::max(0.f, totalHeight() - (top - lastRowEnd))));
}

void GetSimpleDataClass::addGetList(int32_t roleId) {
    if (!rowOf(roleId)) queue_.push(roleId);
}

void GetSimpleDataClass::deleteList() {
    queue_.clear();
    headsWaiting_.clear();
    rowsByRole_.clear();
    const float kept = offset();
    clear();
    setOffset(kept);
}

void GetSimpleDataClass::setListTop(float y) {
    stopSettling();
    setOffset(y - (position().y + size().height));
}

View* GetSimpleDataClass::addRowOf(int32_t roleId) {
    // The queue is told before the duplicate check, so a repeated answer is reported to it as
    // well.
    queue_.answered(roleId);
    if (rowOf(roleId)) return nullptr;
    return rowsByRole_[roleId] = &addRow(RowHeight);
}

View* GetSimpleDataClass::rowOf(int32_t roleId) const {
    const auto found = rowsByRole_.find(roleId);
    return found == rowsByRole_.end() ? nullptr : found->second;
}

void GetSimpleDataClass::removeRowOf(int32_t roleId) {
    const auto entry = rowsByRole_.extract(roleId);
    if (!entry) return;
    // The rows are laid out again; the list itself stays where it is.
    const float kept = offset();
    removeRow(*entry.mapped(), AfterRemoval::CloseUp);
    // An overridden rowOrder() must already have dropped this role, or rowOf() puts a null into
    // the order.
    std::vector<const engine::Node*> order;
    for (const int32_t listed : rowOrder()) order.push_back(rowOf(listed));
    arrangeRows(order);
    setOffset(kept);
}

std::vector<int32_t> GetSimpleDataClass::rowOrder() const {
    std::vector<int32_t> roleIds;
    for (const auto& [roleId, row] : rowsByRole_) roleIds.push_back(roleId);
    return roleIds;
}

}  // namespace bxxl
