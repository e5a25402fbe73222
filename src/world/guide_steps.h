#pragma once

#include <cstdint>

namespace bxxl {

// The steps of the new-player guide that wait for a button of the main menu or a building of the main map.
enum class GuideStep : int32_t {
    OpenRewards = 1,
    OpenPackage = 5,
    OpenHelp = 13,
    OpenTrainingRoom = 18,
    OpenChallenge = 23,
    OpenMine = 28,
    OpenEquipment = 36,
    OpenShop = 41,
};

// If the guide waits at this step, moves it on, shows the next bubble and returns true.
bool passGuideStep(GuideStep step);

}  // namespace bxxl
