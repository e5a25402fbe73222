#pragma once

#include "ui/screen.h"

namespace bxxl {

class ArenaListLayer;
class ArenaRankingLayer;
class TabBar;

// The tournament's screen: the battle report, the ranking and the past champions in tabs, beside the status panel.
class RankingLayer : public Screen {
public:
    void init() override;

    ArenaRankingLayer& ranking() const { return *ranking_; }
    // Redraws the battle report, if that is shown.
    void updateData() override;

    void menuUpdateCallBack();
    void menuReturnCallBack();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buildTabs();
    void menuZhanbaoCallBack();
    void menuBenJieGuanJunCallBack();
    void menuWeekRecordCallBack();
    void menuAchieveCallBack();
    void showPage(std::shared_ptr<engine::Node> page);
    void clearPage();

    std::shared_ptr<TabBar> tabBar_;
    std::shared_ptr<Screen> report_;
    std::shared_ptr<ArenaRankingLayer> ranking_;
    std::shared_ptr<ArenaListLayer> banner_;  // the edition, once the ranking has been shown
};

}  // namespace bxxl
