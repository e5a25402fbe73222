#pragma once

#include "protocol/account_records.h"
#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

class SectionChildLayer;
class SectionItemLayer;

// The list of servers. While one of them has its role list open, the list stands still and no other bar reacts.
class SectionListLayer : public MyRectLayer {
public:
    using MyRectLayer::MyRectLayer;

    void init() override;
    // A server that is listed already is dropped.
    void setData(const SectionData_NET& server);
    // Opens the role list under the chosen server's bar.
    void showChildList();
    void closeshowChildList();
    // Null while none is open.
    SectionChildLayer* childList() const;
    void MoveToRightPosition();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    // Up-and-down travel makes a touch a drag, whether or not the list can follow it.
    bool takesAsDrag(const Touch& touch) const override;

    // The road on which the player is first asked how to log in.
    static void menuSelectCallBack(int32_t index);
    static void loginCallBack();
    // A bar that is only a picture.
    void btnLable(Point position, std::string caption);

protected:
    void onRelease(const Touch& touch) override;

private:
    SectionItemLayer* barOf(int32_t serverId) const;
    void onBarTapped(const SectionItemLayer& bar);
    void layOutBars();
    // Where the list stands, as the middle of its first bar at rest; and the top of its window.
    float listY() const;
    float top() const;

    std::vector<std::shared_ptr<SectionItemLayer>> bars_;
    SectionItemLayer* openBar_ = nullptr;
    float contentHeight_ = 0;
    Point lastTouch_;
    float tapOffset_ = 0;
    float appliedOffset_ = 0;
    bool settling_ = false;
};

}  // namespace bxxl
