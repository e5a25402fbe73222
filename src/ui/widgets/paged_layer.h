#pragma once

#include <optional>
#include <vector>

#include "ui/widgets/drag_view.h"

namespace bxxl {

enum class SwipeJudge {
    // The touch is a swipe once the finger has been more than the threshold left or right of its start, wherever it
    // lifts; a swipe that lifts right of the start goes back a page, any other goes on.
    Latched,
    // Only where the finger lifts counts: more than the threshold right goes back, more than it left goes on.
    AtRelease,
};

// A screen's rules for its pages.
struct Paging {
    size_t pages;  // how many pages swiping reaches, whatever the content
    float swipe;   // the sideways travel that turns a page
    SwipeJudge judge;
    DragRule tap;  // beyond this a touch no longer presses the content's buttons
    Settle settle;
    bool firstPageOnEnter;  // each time it comes on screen it shows page 0
};

// Pages side by side, swiped one at a time; after every touch they glide to the page in view. Content on the first page
// is placed in the coordinates of the pager's parent, as if there were no pager; onPage() moves such a point to another
// page.
class PagedLayer : public DragView {
public:
    PagedLayer(Rect viewport, float pageWidth, Paging paging);

    Point onPage(size_t page, Point point) const { return point + Point{static_cast<float>(page) * pageWidth_, 0}; }
    size_t page() const { return page_; }
    size_t pageCount() const { return pageCount_; }
    // For pages that follow their content: the swiping range becomes this, and at least one page.
    void setPageCount(size_t count);
    // As many pages as these items need, and at least one.
    void setItemCount(size_t items, size_t perPage);
    // Goes there at once; turnTo() glides. Both stay within the pages.
    void showPage(size_t page);
    void turnTo(size_t page);

    std::function<void(size_t page)> onPageChanged;
    // A release that was neither a swipe nor a drag, at the point lifted, in the coordinates that onPage() gives.
    std::function<void(Point)> onTap;

    // A touch that turns the page is no tap either.
    bool takesAsDrag(const Touch& touch) const override;

protected:
    void onEnter() override;
    void onDrag(const Touch& touch) override;
    void onRelease(const Touch& touch) override;

private:
    void setPage(size_t page);
    void setShift(float shift);
    size_t pageAfter(const Touch& touch) const;

    float pageWidth_;
    Paging paging_;
    Point contentRest_;
    float shift_ = 0;
    size_t page_ = 0;
    size_t pageCount_;
};

// Where a row of page dots stands: each dot's lower-left corner, and the highlight's lower-left corner on each page.
// The pictures are placed by their centres, half their size further on.
struct PageDots {
    std::vector<Point> dots;
    std::vector<Point> highlights;
    std::optional<Rect> clip;  // what the row is drawn within, when it is cut

    // Four dots along the bottom edge, drawn within the strip that holds them.
    static PageDots fourAlongTheBottom();
};

// The row of dots that shows which page is open. It takes no touches.
class MyPageLayer : public View {
public:
    explicit MyPageLayer(PageDots dots);

    void init() override;
    // A page that has no highlight place is refused, and the highlight stays where it is.
    void setPage(size_t page);

private:
    PageDots dots_;
    std::shared_ptr<Sprite> highlight_;
};

}  // namespace bxxl
