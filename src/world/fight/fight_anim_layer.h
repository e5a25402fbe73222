#pragma once

#include "protocol/display/fight_result_data.h"
#include "ui/popup.h"

namespace bxxl {

// The short intro to a challenge: both portraits slide in, two flashes cross, and the result popup follows.
class FightAnimLayer : public Popup {
public:
    explicit FightAnimLayer(const PlayerSimpleData& opponent);

    void setFightResultData(FightResultData fight) { fight_ = std::move(fight); }

protected:
    void onEnter() override { animStart(); }

private:
    void animStart();
    void animCallBack1();
    void animCallBack2();

    std::string opponentPortrait_;
    FightResultData fight_;
};

}  // namespace bxxl
