#pragma once

#include <vector>

#include "ui/widgets/drag_view.h"

namespace bxxl {

// What the other rows of a list do when one is removed.
enum class AfterRemoval {
    CloseUp,     // the rows below move up into the gap
    KeepPlaces,  // the gap stays
};

// The vertical list: clipped to its viewport, it follows the finger and, once dragged, springs back into range over
// 0.3 s, taking no touches meanwhile. A touch is a drag once it has gone more than 10 units up or down; a tap leaves
// the list where it is. The content's origin is the list's top-left corner, so rows hang below it at negative y. Rows
// out of sight are hidden and cost nothing.
class MyRectLayer : public DragView {
public:
    using RowBuilder = std::function<void(View& row, size_t index)>;
    static constexpr DragRule Dragging{Axis::Vertical, 10, true};

    explicit MyRectLayer(Rect viewport);

    // Appends a row; a row draws upwards from its own bottom-left corner.
    void addRow(std::shared_ptr<engine::Node> row, float height);
    View& addRow(float height);
    template <class T, class... Args>
    std::shared_ptr<T> addRow(float height, Args&&... args) {
        auto row = engine::make<T>(std::forward<Args>(args)...);
        addRow(row, height);
        return row;
    }
    // Replaces the rows, keeping the scroll position. Each is built when it first comes into sight.
    void setRows(size_t count, float height, RowBuilder build);
    void removeRow(const engine::Node& row, AfterRemoval after);
    // Lays the rows out again from the top in this order; rows not named follow in their present order.
    void arrangeRows(const std::vector<const engine::Node*>& order);
    void clear();
    size_t rowCount() const { return rows_.size(); }
    // One past the last row that is in sight.
    size_t rowsReached() const;
    // Rows added from now on lie side by side in this many columns.
    void setColumns(size_t count, float pitch);

    // For content that is placed by hand instead of in rows.
    void SetTotalHeight(float height);
    float totalHeight() const { return totalHeight_; }

    // How far the content has moved up from its rest.
    float offset() const { return offset_; }
    void scrollTo(float offset);
    void scrollToEnd();
    void MoveToRightPosition();

    Callback onScrolled;

protected:
    void onEnter() override;
    void onDrag(const Touch& touch) override;
    void onRelease(const Touch& touch) override;
    void setOffset(float offset);
    float inRange(float offset) const;
    // Where MoveToRightPosition() takes the list from this offset. A list with a rule of its own for coming back
    // overrides it.
    virtual float restingOffset(float offset) const { return inRange(offset); }

private:
    struct Row {
        std::shared_ptr<engine::Node> node;  // null until a lazy row is built
        float height = 0;
        float top = 0;      // measured down from the content's origin
        bool gone = false;  // removed, and holding its place
    };

    void append(Row row);
    void place(size_t index);
    void showIfInSight(size_t index);
    void placeAll();

    std::vector<Row> rows_;
    RowBuilder build_;
    size_t columns_ = 1;
    float columnPitch_ = 0;
    float totalHeight_ = 0;
    float offset_ = 0;
};

// A list that stops dead at its ends.
class RectLayer : public MyRectLayer {
public:
    using MyRectLayer::MyRectLayer;

protected:
    void onDrag(const Touch& touch) override;
};

// A list that fills itself in steps on a timer, so that opening it does not stall a frame.
class AsyncLoadingLayer : public MyRectLayer {
public:
    using MyRectLayer::MyRectLayer;

    void setloading(float interval) { interval_ = interval; }
    // Starts the steps after the delay.
    void asyncstarttimer(float delay);

protected:
    // Adds the next rows; false once none remain.
    virtual bool loadinginit() { return false; }

private:
    void asyncloadingtimer();

    float interval_ = 0.1f;
};

}  // namespace bxxl
