#pragma once

#include <map>

#include "protocol/display/union_data.h"
#include "ui/widgets/my_rect_layer.h"
#include "ui/widgets/request_queue.h"

namespace bxxl {

class unionControlLayer;

// A list of people of whom the server sends only the ids. It asks for one person's details at a time, and keeps one
// row a role.
class GetSimpleDataClass : public MyRectLayer {
public:
    static constexpr float RowHeight = 100;

    GetSimpleDataClass(unionControlLayer& hub, Rect area);

    void addGetList(int32_t roleId);
    // Empties the list; it stays where it was moved to.
    virtual void deleteList();
    // Puts the list's top at this height of the screen, in or out of its dragging range.
    void setListTop(float y);

protected:
    void onEnter() override;
    // The list follows the finger between its rest and the place where its last row ends 94 above the screen's foot,
    // and stays where it is let go.
    void onDrag(const Touch& touch) override;
    float restingOffset(float offset) const override { return offset; }
    virtual void sendItemMessage(int32_t roleId) = 0;
    // What a list does on its tick before and after the request.
    virtual void beforeRequest() {}
    virtual void afterRequest() {}
    std::optional<int32_t> nextQueued() const { return queue_.next(); }
    // A downloaded head waits for the next tick, which hands it to showWaitingHead().
    void headArrived(int32_t id) { headsWaiting_.push_back(id); }
    virtual void showWaitingHead(int32_t id) = 0;

    // Notes that the details have arrived and appends an empty row; null when the role has one already.
    View* addRowOf(int32_t roleId);
    View* rowOf(int32_t roleId) const;
    // The rest are laid out again in the order of rowOrder().
    void removeRowOf(int32_t roleId);
    // The roles whose rows are listed, in the order they are laid out after a removal: by role id unless overridden.
    virtual std::vector<int32_t> rowOrder() const;

    unionControlLayer& hub_;
    int32_t unionId_ = 0;
    int32_t viewerPost_ = UnionPost::None;

private:
    RequestQueue queue_;
    std::vector<int32_t> headsWaiting_;
    std::map<int32_t, View*> rowsByRole_;
};

}  // namespace bxxl
