#pragma once

#include "ui/widgets/drag_view.h"

namespace bxxl {

// Pages side by side, swiped one at a time. Content on the first page is placed in the coordinates of the pager's
// parent, as if there were no pager; onPage() moves such a point to another page.
class PagedLayer : public DragView {
public:
    explicit PagedLayer(Rect viewport, float pageWidth = ScreenSize.width);

    Point onPage(size_t page, Point point) const { return point + Point{static_cast<float>(page) * pageWidth_, 0}; }
    size_t page() const { return page_; }
    size_t pageCount() const { return pageCount_; }
    void setPageCount(size_t count);
    // As many pages as these items need, and at least one.
    void setItemCount(size_t items, size_t perPage);
    // Goes there at once; turnTo() glides. Both stay within the pages.
    void showPage(size_t page);
    void turnTo(size_t page);

    std::function<void(size_t page)> onPageChanged;
    float swipeThreshold = 240;

protected:
    void onEnter() override;
    void onDrag(const Touch& touch) override;
    void onRelease(const Touch& touch) override;

private:
    void setPage(size_t page);
    void setShift(float shift);

    float pageWidth_;
    Point contentRest_;
    float shift_ = 0;
    size_t page_ = 0;
    size_t pageCount_ = 1;
};

// The row of dots along the bottom that shows which page is open.
class MyPageLayer : public View {
public:
    explicit MyPageLayer(size_t pages = 4);

    void init() override;
    void setPageCount(size_t pages);
    // A page that has no dot is refused.
    void setPage(size_t page);

private:
    Point dot(size_t page) const;

    size_t pages_;
    std::shared_ptr<Sprite> highlight_;
};

}  // namespace bxxl
