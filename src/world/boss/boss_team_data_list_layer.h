#pragma once

#include "protocol/boss_team_records.h"
#include "world/boss/refreshed_list.h"

namespace bxxl {

// A boss team as it is shown.
struct BossTeamDataSimpleData : CarbonTeamVOData_NET {
    enum class ButtonMode { Hidden, Join, Leave };

    ButtonMode buttonMode = ButtonMode::Join;
};

// The teams that players have formed, each with a button to join it.
class BossTeamDataListLayer
    : public RefreshedList<BossTeamDataSimpleData, &CarbonTeamVOData_NET::teamId, &CarbonTeamVOData_NET::leaderId,
                           &CarbonTeamVOData_NET::leaderHeadKey> {
public:
    explicit BossTeamDataListLayer(Rect viewport);

    // Puts a team on top, unless one against the same boss is listed.
    void addData(const BossTeamDataSimpleData& team);

protected:
    void drawRow(View& row, const BossTeamDataSimpleData& team) override;
};

}  // namespace bxxl
