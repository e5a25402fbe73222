#pragma once

#include "pastimes/casino/bet_areas.h"
#include "ui/popup.h"

namespace bxxl {

// The chips for one area of the dice table.
class Duchang_xiazhuLayer : public DismissiblePopup {
public:
    // `changeStake` moves an amount from the purse to the area, or back if it is negative, as far as the purse allows.
    Duchang_xiazhuLayer(const BsCoin& bet, std::function<void(int64_t amount)> changeStake);

    void init() override;

private:
    void drawLeftCion(View& panel);
    void updateSumXiazhu(int64_t amount);

    const BsCoin& bet_;
    std::function<void(int64_t)> changeStake_;
    std::shared_ptr<Label> stake_;
};

}  // namespace bxxl
