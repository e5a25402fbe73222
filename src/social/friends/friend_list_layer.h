#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "social/player_fights/player_fight.h"
#include "social/player_list/friend_show_data.h"
#include "ui/popup.h"
#include "ui/widgets/request_queue.h"

namespace bxxl {

class AgreeAddLayer;
class DTCursorTextField;
class OSVerticalityLayer;

// Someone's request to become the player's friend.
struct AgreeData {
    int32_t roleId = 0;
    std::string name;
};

// The friends, on a panel over the screen that it was opened from, with a lookup by role id and the friend requests.
class FriendListLayer : public Popup {
public:
    FriendListLayer();

    void init() override;
    // Adds rows for these of the session's friends.
    void updataList(size_t start, size_t count);
    void deleteFriend(int32_t roleId);

    void agreeNetData(int32_t roleId, const std::string& name);
    bool isAgreeListEmpty() const override { return requests_.empty(); }

    void setPlayerSimpleData(const PlayerSimpleData& summary) override;
    void setPlayerHeadPath(int32_t roleId, const std::string& path) override;
    void changeFightBtn(int32_t roleId, int32_t state) override;
    void checkAllBtnState() override;
    void netRecieve() override;
    bool findWaitList(int32_t roleId, RowDetail detail) const override;

    // For the rows.
    void insertGetPlayerInfo(int32_t roleId);
    void fight(const PlayerSimpleData& opponent, FightChance chance);

    void menuAddFriendCallBack();
    void menuRefreshFriendCallBack();
    void menuEditFriendCallBack();
    void menuReturnCallBack();
    void menuQieCuoFriendCallBack();

protected:
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void initData();
    std::shared_ptr<OSVerticalityLayer> addList(std::vector<FriendShowData>& rows);
    void updateTime();
    void getPlayerHead(int32_t roleId);
    void showFirstRequest();
    // After a decision on this bar: it takes the next request, or goes once none is left.
    void nextAgreeData(AgreeAddLayer& bar);
    FriendShowData* findFriend(int32_t roleId);
    void setChance(int32_t roleId, FightChance chance);
    void updatePlayerBtn(int32_t roleId);
    void showLookup(const PlayerSimpleData& summary);
    void closeLookup();
    void setEditing(bool editing);
    // After rows came or went, in either list.
    void layOut();

    std::vector<FriendShowData> friends_;
    std::vector<FriendShowData> found_;  // the lookup's result, shown in place of the friends
    std::optional<int32_t> lookedUp_;
    std::deque<AgreeData> requests_;
    RequestQueue summaries_;
    RequestQueue fightChecks_;
    RequestQueue heads_;
    PlayerFight fight_;
    bool editing_ = false;
    bool barShown_ = false;

    std::shared_ptr<OSVerticalityLayer> friendList_;
    std::shared_ptr<OSVerticalityLayer> lookupList_;
    std::shared_ptr<Label> countLabel_;
    std::shared_ptr<Label> editLabel_;
    std::shared_ptr<DTCursorTextField> idField_;
    std::shared_ptr<Button> addButton_;
};

}  // namespace bxxl
