#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bxxl {

// A union mission, as the hub's tab and the mission screen list it.
struct NewUnMissDataSimpleData {
    std::string name;
    int32_t missionId = 0;
    int32_t contribution = 0;  // the reward
    int32_t amount = 0;        // a further figure of the table
    int32_t energy = 0;
    int32_t progress = 0;  // 1: done
};

// The table's missions that a union of this level may do, with the stored progress.
std::vector<NewUnMissDataSimpleData> openUnionMissions(int32_t unionLevel);
// Asks the server, which checks the energy and the progress, and waits for it.
void startUnionMission(int32_t missionId);

}  // namespace bxxl
