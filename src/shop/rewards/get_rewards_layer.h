#pragma once

#include "ui/popup.h"
#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

// The rewards that the server has granted, to be collected one by one or all at once.
class GetRewardsLayer : public DismissiblePopup {
public:
    // True when no reward waits.
    static bool isGetRewards();

    void init() override;
    // Redraws the rows from the session.
    void updataGetRewardsData();

protected:
    void onExit() override;

private:
    void menuGetAllRewardsCallBack();

    std::shared_ptr<MyRectLayer> list_;
    std::shared_ptr<Button> collectAll_;
};

}  // namespace bxxl
