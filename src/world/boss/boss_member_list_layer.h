#pragma once

#include "ui/screen.h"
#include "world/boss/boss_member_data_list_layer.h"
#include "world/boss/boss_team_record_layer.h"

namespace bxxl {

// The player's own boss team, shown inside the team list. The leader starts the fight and may kick members.
class BossMemberListLayer : public Screen {
public:
    void init() override;
    int32_t teamId() const { return team_.teamId; }
    BossMemberDataListLayer& list() const { return *list_; }
    BossTeamRecordLayer& report() const { return *report_; }

    void UpdateLeadInfor(CarbonTeamVOData_NET team);
    void RefreshMemberList();
    // Asks for the team's state and the lines of its fight.
    void beginFightPopup();
    // Shows the report in place of the members.
    void menuZhanbaoCallBack();
    void hideReport();
    void exitTeam();

private:
    void askForHelp();

    CarbonTeamVOData_NET team_;
    std::shared_ptr<View> page_;
    std::shared_ptr<View> leader_;
    std::shared_ptr<BossMemberDataListLayer> list_;
    std::shared_ptr<BossTeamRecordLayer> report_;
    std::shared_ptr<Button> startButton_;
    std::shared_ptr<Button> helpButton_;
    std::shared_ptr<Button> dissolveButton_;
};

}  // namespace bxxl
