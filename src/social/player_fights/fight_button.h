#pragma once

#include "social/player_fights/fight_chance.h"
#include "ui/view.h"

namespace bxxl {

// A row's fight button, centred on its position, and the wait mark that stands there until the fight check is answered.
// The grey button still takes taps, so that it can say what the player lacks.
class FightButton : public View {
public:
    explicit FightButton(Callback onTap, bool waitMarkAtFirst = true);

    void show(const FightChance& chance);
    // Where a row draws the wait mark apart from the button, measured from the button's centre.
    void placeWaitMark(Point offset) { waitMark_->setPosition(offset); }

protected:
    void onEnter() override;

private:
    void showWaitMark();

    std::shared_ptr<Button> button_;
    std::shared_ptr<View> waitMark_;
};

}  // namespace bxxl
