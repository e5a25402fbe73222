#pragma once

#include <optional>

#include "ui/screen.h"
#include "ui/widgets/tab_bar.h"
#include "world/boss/boss_team_data_list_layer.h"

namespace bxxl {

// The boss teams, with further tabs for the player's own team and its report. Leaving the screen leaves the team.
class BossTeamListLayer : public Screen {
public:
    void init() override;
    // The boss that the panel shows, and that a team is created for. At first it is the table's first.
    void chooseBoss(int32_t npcId);
    void RefreshTeamListInfor();
    // The player is in a team, and its member screen is built.
    void createTeamSuccess();
    // The player is in a team no longer.
    void updateData() override;
    void setPlayerHeadPath(int32_t roleId, const std::string& path) override;
    BossTeamDataListLayer& list() const { return *list_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    enum Tab : size_t { Teams, OwnTeam, Report };

    void addTabs();
    void addTeamsPage();
    void showTab(size_t tab);
    void createTeam();

    std::optional<int32_t> npcId_;
    std::shared_ptr<View> boss_;
    std::shared_ptr<View> teamsPage_;
    std::shared_ptr<BossTeamDataListLayer> list_;
    std::shared_ptr<Button> createButton_;
    std::shared_ptr<TabBar> tabs_;
    std::vector<std::shared_ptr<Button>> memberTabs_;
};

}  // namespace bxxl
