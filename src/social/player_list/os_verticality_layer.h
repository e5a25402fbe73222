#pragma once

#include <vector>

#include "social/player_list/friend_show_data.h"
#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

// A widget of the pooled list, which shows now one row and now another.
class OSVerticalityHandler : public View {
public:
    virtual void updateWidget(const FriendShowData& row) = 0;
    // A row has come into sight whose details nobody has asked for.
    virtual void insertId(int32_t roleId) = 0;
};

// A list of any length drawn by ten widgets, which it reuses as it scrolls.
class OSVerticalityLayer : public MyRectLayer {
public:
    using WidgetMaker = std::function<std::shared_ptr<OSVerticalityHandler>()>;

    OSVerticalityLayer(Rect viewport, float rowHeight, const WidgetMaker& makeWidget);

    // The rows stay the caller's, and must outlive the list.
    void setShowList(std::vector<FriendShowData>& rows);
    // After rows were added or removed; they are drawn on the next tick.
    void changeList();
    // Redraws the rows of the window.
    void updateWidget();
    void resetPosition();

    // The window; its end row is drawn, but a refresh stops short of it.
    size_t getShowStart() const;
    size_t getShowEnd() const;
    // Hides a row's details and its fight, for the caller to ask for them anew, and gives its role id; 0 past the end.
    int32_t getShowindexToRoleid(size_t index);

protected:
    void onEnter() override;

private:
    void updatetimer();
    size_t rowTotal() const { return rows_ ? rows_->size() : 0; }

    float rowHeight_;
    size_t laidOut_ = 0;  // rows at the last layout
    std::vector<FriendShowData>* rows_ = nullptr;
    std::vector<std::shared_ptr<OSVerticalityHandler>> pool_;
};

}  // namespace bxxl
