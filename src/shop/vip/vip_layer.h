#pragma once

#include "character/compose/compose_host.h"
#include "ui/screen.h"
#include "ui/widgets/tab_bar.h"

namespace bxxl {

class VipShopLayer;

// The VIP centre: the levels with their gifts, the one-click forge, the idle fight and the VIP mall.
class VipLayer : public Screen, public ComposeHost {
public:
    // The first three are the levels themselves.
    enum Page { NoPage, TopLevel = 3, Compose, Idle, Mall };

    void init() override;
    // Rewrites the mall's gold, when the mall is shown.
    void updateData() override;
    void updateLayer(int page);
    void showMergeInfo(int32_t blueprintId) override;
    void showDrowingInfo() override;

private:
    View& emptyPage();
    View& framedPage(int page);
    void menuMenuCallBack(size_t tab);
    void menuReturnCallback();

    std::shared_ptr<TabBar> tabs_;
    std::shared_ptr<View> page_;
    // Built with the centre and kept; only taken out of view.
    std::shared_ptr<VipShopLayer> mall_;
    bool choosingBlueprint_ = false;
};

}  // namespace bxxl
