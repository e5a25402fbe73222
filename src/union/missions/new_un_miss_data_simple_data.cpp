/*
 * Joins the mission table with the session's progress records into entries ready for display, and
 * sends the request to start one.
 */
#include "union/missions/new_un_miss_data_simple_data.h"

#include <algorithm>

#include "ui/layer_manage.h"
#include "union/own_union.h"

namespace bxxl {
namespace {

int32_t progressOf(int32_t missionId) {
    const auto& records = session().unionMissions;
    const auto found = std::ranges::find(records, missionId, &RoleGroupMissionData_NET::missionId);
    // A mission without a record counts as progress 0.
    return found == records.end() ? 0 : found->value4;
}

}  // namespace

std::vector<NewUnMissDataSimpleData> openUnionMissions(int32_t unionLevel) {
    std::vector<NewUnMissDataSimpleData> missions;
    for (const GroupMissionBase_NET& row : session().unionMissionTable) {
        // The bound is inclusive: at union level 3 a row with 3 is listed and a row with 4 is left
        // out.
        if (row.value4 > unionLevel) continue;
        missions.push_back({.name = row.name,
                            .missionId = row.missionId,
                            .contribution = row.value6,
                            .amount = row.value7,
                            .energy = row.value5,
                            .progress = progressOf(row.missionId)});
    }
    return missions;
}

void startUnionMission(int32_t missionId) {
    sendForOwnUnion<pt_Group_DealMission_REQ>(missionId);
    // The handler of the mission's answer closes this again.
    screens().showLoading();
}

}  // namespace bxxl
