/*
 * Joins the session's task table with the player's own states into rows for display, and requests
 * rewards. Tasks above the player's level are included, so a page that hides them must filter the
 * result itself.
 */
#include "world/missions/routine_tasks.h"

#include "character/player_attribute.h"
#include "engine/utf8.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

std::string cut(const std::string& text) {
    // Counted in bytes, not characters: 249 bytes hold 83 Chinese characters of three bytes each.
    constexpr size_t LongestText = 249;  // bytes
    return std::string(engine::cutUtf8(text, LongestText));
}

}  // namespace

std::vector<RichangSimpleData> routineTasks() {
    const auto& states = session().routineTasks;
    std::vector<RichangSimpleData> tasks;
    for (const Daymission_NET& row : session().routineTaskTable) {
        const auto found = std::ranges::find(states, row.taskId, &RoleDayMission_NET::taskId);
        // A task the player has no record of gets a default one, so it is still listed.
        const RoleDayMission_NET own = found == states.end() ? RoleDayMission_NET{} : *found;
        tasks.push_back({row.taskId, row.requiredLevel, cut(row.name), cut(row.description), cut(row.rewardText),
                         row.targetCount, own.progress, own.state});
    }
    return tasks;
}

void collectTaskReward(int32_t taskId) {
    screens().showLoading();
    send(pt_ROLE_GetDayMissionHor_REQ{.roleId = g_Player.roleId, .taskId = taskId});
}

}  // namespace bxxl
