#include "ui/widgets/paged_layer.h"

namespace bxxl {
namespace {

// The highlight is painted off its picture's centre by this much.
constexpr Point HighlightOffset{3, 4};

}  // namespace

PagedLayer::PagedLayer(Rect viewport, float pageWidth) : DragView(viewport), pageWidth_(pageWidth) {
    content().setPosition(Point{} - viewport.origin());
    contentRest_ = content().position();
}

void PagedLayer::setPageCount(size_t count) {
    pageCount_ = std::max<size_t>(count, 1);
    if (page_ >= pageCount_) showPage(page_);
}

void PagedLayer::setItemCount(size_t items, size_t perPage) {
    setPageCount((items + perPage - 1) / perPage);
}

void PagedLayer::showPage(size_t page) {
    stopSettling();
    setPage(page);
    setShift(onPage(page_, {}).x);
}

void PagedLayer::turnTo(size_t page) {
    setPage(page);
    settle(shift_, onPage(page_, {}).x, [this](float shift) { setShift(shift); });
}

void PagedLayer::onEnter() {
    showPage(page_);
}

void PagedLayer::onDrag(const Touch& touch) {
    setShift(shift_ - touch.delta().x);
}

void PagedLayer::onRelease(const Touch& touch) {
    const float travel = touch.location.x - touch.start.x;
    if (travel < -swipeThreshold) return turnTo(page_ + 1);
    turnTo(travel > swipeThreshold && page_ > 0 ? page_ - 1 : page_);
}

void PagedLayer::setPage(size_t page) {
    page = std::min(page, pageCount_ - 1);
    if (std::exchange(page_, page) != page && onPageChanged) onPageChanged(page);
}

void PagedLayer::setShift(float shift) {
    shift_ = shift;
    content().setPosition(contentRest_ - Point{shift, 0});
}

MyPageLayer::MyPageLayer(size_t pages) : pages_(pages) {}

void MyPageLayer::init() {
    setPageCount(pages_);
}

void MyPageLayer::setPageCount(size_t pages) {
    pages_ = pages;
    removeAllChildren();
    for (size_t page = 0; page < pages_; ++page) addPicture("Common/page.png", dot(page));
    highlight_ = addPicture("Common/page_h.png", dot(0) + HighlightOffset);
    highlight_->setVisible(pages_ > 0);
}

void MyPageLayer::setPage(size_t page) {
    if (page < pages_) highlight_->setPosition(dot(page) + HighlightOffset);
}

Point MyPageLayer::dot(size_t page) const {
    constexpr Point middle{502, 18};
    constexpr float pitch = 24;
    return middle + Point{(static_cast<float>(page) - static_cast<float>(pages_ - 1) / 2) * pitch, 0};
}

}  // namespace bxxl
