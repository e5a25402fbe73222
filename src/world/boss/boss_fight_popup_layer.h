#pragma once

#include "ui/popup.h"
#include "ui/widgets/countdown.h"
#include "ui/widgets/head_picture.h"
#include "world/fight/fight_log_layer.h"

namespace bxxl {

using BossFightResultLayer = FightLogLayer;

// Where a team whose fight has begun attacks its boss, until the countdown ends.
class BossFightPopupLayer : public Popup {
public:
    void init() override;
    // Shows the session's boss team.
    void updataEnterinformation();
    void AddDataResult(const std::string& line, const std::string& second);
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onEnter() override;

private:
    void addBoss();
    void attack();
    // The player's own head: the picture kept, else the one that the session knows, else asked for.
    void updataheadShow();

    int32_t teamId_ = -1;
    std::string headPath_;
    std::shared_ptr<HeadPicture> ownHead_;
    std::shared_ptr<Sprite> bossPicture_;
    std::shared_ptr<Label> bossName_;
    std::shared_ptr<Label> bossBlood_;
    std::shared_ptr<Countdown> countdown_;
    std::shared_ptr<Label> seconds_;
    std::shared_ptr<Button> attackButton_;
    std::shared_ptr<BossFightResultLayer> lines_;
};

}  // namespace bxxl
