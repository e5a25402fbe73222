#pragma once

#include "ui/popup.h"
#include "ui/widgets/countdown.h"
#include "world/missions/mines.h"

namespace bxxl {

// The sweep of one mine: chooses how many runs, starts them, and collects what they dropped.
class CleansingPopupLayer : public DismissiblePopup {
public:
    explicit CleansingPopupLayer(MissionData mine) : mine_(std::move(mine)) {}

    void init() override;
    // Redraws from the session's sweep state.
    void UpdateData();

private:
    void addControls();
    void addYield();
    int32_t energyPerSweep() const;
    int32_t fewestSweeps() const;
    int32_t mostSweeps() const;
    void showCount(int32_t count);
    void chooseCount(int32_t count);
    void setState(int32_t state);
    void ShowGoodsData();
    void menuReduceCallBack();
    void menuAddCallBack();
    void menuMaxCallBack();
    void menuCleansingCallBack();

    MissionData mine_;
    int32_t state_ = SweepState::Idle;
    int32_t count_ = 0;

    std::shared_ptr<Label> title_, time_, countLabel_, dropsTitle_;
    std::shared_ptr<Label> startCaption_;  // over the start button, whose squeeze it does not share
    std::shared_ptr<Countdown> countdown_;
    std::shared_ptr<View> drops_;
};

}  // namespace bxxl
