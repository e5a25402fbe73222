#pragma once

#include "pastimes/casino/bet_areas.h"
#include "ui/screen.h"

namespace bxxl {

// The chips for one area of the dice table. A touch outside it closes it and goes on to the table.
class Duchang_xiazhuLayer : public Screen {
public:
    // `changeStake` moves an amount from the purse to the area, or back if it is negative, as far as the purse allows;
    // `onClose` runs when the panel takes itself away.
    Duchang_xiazhuLayer(const BsCoin& bet, std::function<void(int64_t amount)> changeStake,
                        std::function<void()> onClose);

    void init() override;

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    void drawLeftCion(View& panel);
    void updateSumXiazhu(int64_t amount);
    void close();

    const BsCoin& bet_;
    std::function<void(int64_t)> changeStake_;
    std::function<void()> onClose_;
    std::shared_ptr<View> panel_;
    std::shared_ptr<Label> stake_;
};

}  // namespace bxxl
