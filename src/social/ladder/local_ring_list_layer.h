#pragma once

#include "ui/screen.h"

namespace bxxl {

class Countdown;
class LocalRingListDataLayer;

// The dragon-tiger ladder: the player's own strength, rank and challenges beside the opponents that the server lists.
class LocalRingListLayer : public Screen {
public:
    // Codes for initData(); any other is the seconds until the next rewards.
    static constexpr int CountersOnly = -3, KeepRewardTime = -2;

    void init() override;
    // Refreshes from the session.
    void initData(int code);
    void setPlayerHeadPath(int32_t roleId, const std::string& path) override;

    void menuReturnCallback();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buildCountdowns();
    void showOwnValues();
    void menuAddTimeCallback();

    int32_t challengesLeft_ = 0;
    int32_t price_ = 0;  // in gold
    int32_t challengesBought_ = 0;

    std::shared_ptr<View> ownValues_;
    std::shared_ptr<LocalRingListDataLayer> strip_;
    std::shared_ptr<Countdown> rewardClock_;
    std::shared_ptr<Label> challengeTime_;
    int64_t challengeWait_ = 0;  // seconds until the next challenge
};

}  // namespace bxxl
