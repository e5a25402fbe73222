#pragma once

#include <optional>

#include "protocol/display/mission_data.h"
#include "ui/widgets/countdown.h"
#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

// The sweep controls of the mine that is shown: a start button, or the cooldown of the sweep that runs.
// Its countdown keeps the session's sweep state current. The one row can be dragged once the guide has passed the
// mines.
class MissionItemLayer : public AsyncLoadingLayer {
public:
    MissionItemLayer();
    void init() override;
    // Null shows nothing.
    void setData(const MissionData* mine);
    // Follows the player's energy and the session's sweep state.
    void updateAllEn();

protected:
    void onEnter() override;

private:
    void updateBtn();
    void updateTime(int64_t secondsLeft);
    void finishSweep();
    void menuShaoDangMissionCallBack();

    std::optional<MissionData> mine_;
    std::shared_ptr<View> offer_;
    std::shared_ptr<Button> sweepButton_;
    std::shared_ptr<View> cooldown_;
    std::shared_ptr<Label> time_;
    std::shared_ptr<Countdown> countdown_;
};

}  // namespace bxxl
