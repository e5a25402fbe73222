#pragma once

#include "ui/widgets/my_rect_layer.h"
#include "union/hub_page.h"
#include "union/news/union_message_data.h"

namespace bxxl {

// The news screen's lines, the latest on top.
class UnionDynamicInfoLayer : public RectLayer {
public:
    explicit UnionDynamicInfoLayer(std::vector<UnionMessageData> news);
};

// The full-screen news. The news answer fills the hub's tab and not this screen, which waits for
// showUnionDynamicInfo().
class UnionDynamicLayer : public HubPage {
public:
    void init() override;
    void showUnionDynamicInfo(std::vector<UnionMessageData> news);

protected:
    void onEnter() override;

private:
    bool asked_ = false;  // coming back from a member's detail does not ask again
    std::shared_ptr<UnionDynamicInfoLayer> list_;
};

}  // namespace bxxl
