#pragma once

#include "protocol/boss_team_records.h"
#include "world/boss/refreshed_list.h"

namespace bxxl {

using BossMemberDataSimpleData = CarbonTeamMemberVOData_NET;

// The members of the player's boss team.
class BossMemberDataListLayer
    : public RefreshedList<BossMemberDataSimpleData, &BossMemberDataSimpleData::roleId,
                           &BossMemberDataSimpleData::roleId, &BossMemberDataSimpleData::headKey> {
public:
    explicit BossMemberDataListLayer(Rect viewport);

    // Gives every row but the player's own a kick button, or takes them away.
    void setMayKick(bool mayKick);

protected:
    void drawRow(View& row, const BossMemberDataSimpleData& member) override;

private:
    bool mayKick_ = false;
};

}  // namespace bxxl
