/*
 * Moves content sideways by whole pages. A drag changes shift_ directly; on release, pageAfter
 * picks the page and turnTo glides to it, while showPage jumps there without a glide. Both go
 * through setPage, which keeps the page within the count and reports a change before the content
 * starts to move. MyPageLayer is the row of dots, and its highlight moves when its own setPage is
 * called.
 */
#include "ui/widgets/paged_layer.h"

namespace bxxl {
namespace {

constexpr const char* Dot = "Common/page.png";
constexpr const char* Highlight = "Common/page_h.png";

// A picture whose lower-left corner is given, placed by its centre.
void placeByCorner(Sprite& sprite, Point corner) {
    // A picture of 20 by 20 with its corner at 456,8 gets its centre at 466,18.
    sprite.setPosition(corner + Point{sprite.size().width / 2, sprite.size().height / 2});
}

}  // namespace

PagedLayer::PagedLayer(Rect viewport, float pageWidth, Paging paging)
    : DragView(viewport, paging.tap, paging.settle),
      pageWidth_(pageWidth),
      paging_(paging),
      pageCount_(std::max<size_t>(paging.pages, 1)) {
    // Cancels the view's own position, so that content is placed in the coordinates of the view's
    // parent. setShift measures from this rest.
    content().setPosition(Point{} - viewport.origin());
    contentRest_ = content().position();
}

void PagedLayer::setPageCount(size_t count) {
    pageCount_ = std::max<size_t>(count, 1);
    // The page shown no longer exists, and showPage falls back to the last one: page 4 becomes 2
    // when 3 pages are left.
    if (page_ >= pageCount_) showPage(page_);
}

void PagedLayer::setItemCount(size_t items, size_t perPage) {
    // Rounds up: 9 items at 4 per page make 3 pages. No items still leave one page, and perPage
    // must not be 0.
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
    // Also puts right a glide that was cut off: showPage stops it, gives back touches that it held
    // off and sets the content on its page.
    showPage(paging_.firstPageOnEnter ? 0 : page_);
}

void PagedLayer::onDrag(const Touch& touch) {
    setShift(shift_ - touch.delta().x);
}

void PagedLayer::onRelease(const Touch& touch) {
    const size_t next = pageAfter(touch);
    // A swipe past the first or last page leaves the page as it was, so the drag rule is asked too
    // before this counts as a tap.
    if (next == page_ && !takesAsDrag(touch) && onTap) onTap(content().toLocal(touch.location));
    // Runs for an unchanged page as well, to bring half-dragged content back.
    turnTo(next);
}

bool PagedLayer::takesAsDrag(const Touch& touch) const {
    // A latched swipe will turn the page on release, so buttons must let go of the touch even if
    // the tap rule has not been passed.
    const bool swiped = paging_.judge == SwipeJudge::Latched && touch.reach.x > paging_.swipe;
    return DragView::takesAsDrag(touch) || swiped;
}

size_t PagedLayer::pageAfter(const Touch& touch) const {
    // With a swipe of 50, a finger that goes 60 left and returns to 5 left still turns on a page
    // when latched, since reach decides and the end point gives only the direction. Otherwise the
    // 5 is too little and the page stays.
    const float travel = touch.location.x - touch.start.x;
    const bool back =
        paging_.judge == SwipeJudge::Latched ? touch.reach.x > paging_.swipe && travel > 0 : travel > paging_.swipe;
    const bool on =
        paging_.judge == SwipeJudge::Latched ? touch.reach.x > paging_.swipe && travel <= 0 : travel < -paging_.swipe;
    // page_ is unsigned, so going back from page 0 must be caught before subtracting.
    if (back) return page_ > 0 ? page_ - 1 : 0;
    if (on) return std::min(page_ + 1, pageCount_ - 1);
    return page_;
}

void PagedLayer::setPage(size_t page) {
    page = std::min(page, pageCount_ - 1);
    // page_ already holds the new page when the callback runs, and showing the same page again
    // calls nothing.
    if (std::exchange(page_, page) != page && onPageChanged) onPageChanged(page);
}

void PagedLayer::setShift(float shift) {
    shift_ = shift;
    content().setPosition(contentRest_ - Point{shift, 0});
}

PageDots PageDots::fourAlongTheBottom() {
    return {.dots = {{456, 8}, {480, 8}, {504, 8}, {528, 8}},
            .highlights = {{459, 12}, {483, 12}, {506, 12}, {532, 12}},
            .clip = Rect{456, 5, 96, 20}};
}

MyPageLayer::MyPageLayer(PageDots dots) : dots_(std::move(dots)) {}

void MyPageLayer::init() {
    // Lets init run again without doubling the dots.
    removeAllChildren();
    for (const Point corner : dots_.dots) placeByCorner(*addPicture(Dot, {}, {.z = 1}), corner);
    highlight_ = addPicture(Highlight, {}, {.z = 2});
    highlight_->setVisible(!dots_.highlights.empty());
    if (dots_.clip) setClip(*dots_.clip);
    setPage(0);
}

void MyPageLayer::setPage(size_t page) {
    // A page without a highlight position leaves the highlight where it is.
    if (page < dots_.highlights.size()) placeByCorner(*highlight_, dots_.highlights[page]);
}

}  // namespace bxxl
