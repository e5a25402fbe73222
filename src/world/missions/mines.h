#pragma once

#include <cstdint>
#include <string>

#include "protocol/display/mission_data.h"

namespace bxxl {

inline constexpr int32_t MineCount = 8;
inline constexpr int32_t LeastSweepEnergy = 3000;

namespace SweepState {
inline constexpr int32_t Idle = 0, Running = 1, Finished = 2;
}

struct Crystal {
    std::string name;
    std::string picture;
};

// What a mine yields. An id outside the mines gets the nearest.
Crystal crystalOf(int32_t mineId);
bool isStrongEnoughFor(const MissionData& mine);
// The copy's thief for a draw of lrand48 (0 to 2^31 - 1): the draw is spread over 0-100, and four pictures take
// turns along it, so the first has one chance more than the others.
std::string thiefPicture(long draw);
// True when the player may work the mine with this much energy; otherwise tells them what they lack.
bool checkMineGates(const MissionData& mine, int32_t energyNeeded);

}  // namespace bxxl
