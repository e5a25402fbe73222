#pragma once

#include <array>
#include <optional>

#include "ui/screen.h"
#include "world/menu/main_menu.h"

namespace bxxl {

// The main scene: the bar of buttons over the current map, the badges that blink on them, and the Back key's way out.
class MainMenuLayer : public Screen {
public:
    // A badge is a child of this layer, with its number as the tag.
    enum class Badge {
        None = 0,
        Shop = 4,
        Messages = 7,
        Package = 12,
        Activities = 13,
        BigEvents = 15,
        Rewards,
        Friends
    };

    void init() override;

    // A union's news comes in two halves, which are shown together the next time the scene is entered.
    void setUnionMsgToMainMenu(const std::string& text, int type, bool popNow);
    void setBigEventNews(bool news);
    // The button is shown, blinking, while a reward waits: on entering, when one is there to collect; in between, as
    // the reward list's answers and popup tell it.
    void updateRewardButton();
    void setRewardsWaiting(bool waiting);
    void enableVipButton() { vip_->setEnabled(true); }

    bool onKey(engine::Key key) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct Entry;

    void addButtons();
    std::shared_ptr<Button> addEntry(const Entry& entry);
    void updateButtons();
    void updateBadges();
    void updateBigEventBadge();
    void blink(Badge badge, bool on);
    void updateTime();
    void popUnionMsg();

    void menuMenuCallback();
    void menuRenWuCallBack();
    void menuActivityCallBack();
    void openHelperPanel(const std::string& title, int tab);

    void keyBackClicked();
    void exitSelect();

    std::shared_ptr<MainMenu> bar_;
    std::shared_ptr<Button> rewards_, tournament_, unionWar_, activities_, vip_;
    std::vector<std::shared_ptr<Sprite>> badges_;
    std::array<std::optional<std::string>, 2> unionMessages_;
    bool activityNews_ = false;
    bool bigEventNews_ = true;
};

}  // namespace bxxl
