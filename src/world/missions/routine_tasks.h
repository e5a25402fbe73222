#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bxxl {

namespace TaskState {
inline constexpr int32_t Running = 0, Done = 1, Rewarded = 2;
}

// A routine task with the player's progress in it.
struct RichangSimpleData {
    int32_t taskId = 0;
    int32_t requiredLevel = 0;
    std::string name;
    std::string description;
    std::string rewardText;
    int32_t target = 0;
    int32_t progress = 0;
    int32_t state = TaskState::Running;
};

// Every task of the session's table, in its order.
std::vector<RichangSimpleData> routineTasks();
// Asks for a task's reward, under the overlay.
void collectTaskReward(int32_t taskId);

}  // namespace bxxl
