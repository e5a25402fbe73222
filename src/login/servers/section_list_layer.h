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

    // The road on which the player is first asked how to log in.
    static void menuSelectCallBack(int32_t index);
    static void loginCallBack();
    // A bar that is only a picture.
    void btnLable(Point position, std::string caption);

private:
    SectionItemLayer* barOf(int32_t serverId) const;
    void onBarTapped(const SectionItemLayer& bar);
    void layOutBars();

    std::vector<std::shared_ptr<SectionItemLayer>> bars_;
    SectionItemLayer* openBar_ = nullptr;
    float offsetWhenClosed_ = 0;
};

}  // namespace bxxl
