#pragma once

#include "ui/screen.h"

namespace bxxl {

class SpouseJoustDataListLayer;

// Last week's love ranking, where a partner of a listed couple collects the reward.
class SpouseJoustLastWeekLayer : public Screen {
public:
    void init() override;

    // Adds the session's couples.
    void showRanking();
    void updateCollectButton();
    void menuReturnCallBack();

protected:
    void onEnter() override;

private:
    std::shared_ptr<SpouseJoustDataListLayer> list_;
    std::shared_ptr<Button> collect_;
};

}  // namespace bxxl
