#pragma once

#include <array>

#include "ui/screen.h"

namespace bxxl {

class FriendItemListLayer;
class TabBar;
struct PlayerSimpleData;

// The server's rankings of players in tabs, with buttons that act on the selected row. The last tab hosts the love
// rankings, a screen of its own that the manager keeps.
class HeroListLayer : public Screen {
public:
    enum Tab { Attack, Defence, Level, Recharge, Heroes, Love };

    void init() override;
    Tab getCurrentLayerID() const { return tab_; }
    // Shows a tab, and asks for its ranking the first time. The recharge ranking has no button.
    void showTab(Tab tab);

    // Adds rows for these of the session's ids.
    void updataList(size_t start, size_t count, Tab tab);
    void updataChallengeList(size_t start, size_t count) { updataList(start, count, Heroes); }

    void setPlayerSimpleData(const PlayerSimpleData& summary) override;
    void setPlayerHeadPath(int32_t roleId, const std::string& path) override;
    void changeFightBtn(int32_t roleId, int32_t state) override;

    void menuChakanCallBack();
    void menuSiliaoCallBack();
    void menuJiahaoyouCallBack();
    void menuReturnCallBack();

protected:
    void onEnter() override;
    void onExit() override;

private:
    static constexpr size_t ListTabs = Love;

    void buildTable();
    void buildSideButtons();
    void buildTabs();
    void askOnce(Tab tab);
    // The current tab's list or panel; null for a love panel that cannot be built.
    void markTab(Tab tab);
    void showLove();
    bool hideLove();
    // Null without a selected row, or while its summary has not arrived.
    const PlayerSimpleData* selectedPlayer() const;

    Tab tab_ = Attack;  // of the list shown, also under the love panel
    bool loveShown_ = false;
    std::array<std::shared_ptr<FriendItemListLayer>, ListTabs> lists_;
    std::array<bool, ListTabs> asked_{};
    std::shared_ptr<View> table_;  // what the list tabs share
    std::shared_ptr<TabBar> tabBar_;
};

}  // namespace bxxl
