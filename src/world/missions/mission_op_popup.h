#pragma once

#include <cstdint>

#include "ui/popup.h"

namespace bxxl {

// Asks whether to run a mission once or until it is done, and hands the choice to the mission screen.
class MissionOPPopup : public DismissiblePopup {
public:
    MissionOPPopup(std::string missionId, int32_t energyPerRun, int32_t count);

    void init() override;

protected:
    void onEnter() override;

private:
    void run(int32_t count);
    void runToTheEnd();

    std::string missionId_;
    int32_t energyPerRun_;
    int32_t count_;
};

}  // namespace bxxl
