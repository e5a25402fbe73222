#include "social/challenge/challenge_list_layer.h"
#include "social/friends/friend_list_layer.h"
#include "social/rankings/hero_list_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {

// The challenge list and the heroes tab of the rankings share their opponents.
void LayerManage::updataFriendList(size_t start, size_t count, ScreenId list) {
    if (list == ScreenId::FriendList) {
        if (auto* friends = dynamic_cast<FriendListLayer*>(built(list))) friends->updataList(start, count);
        return;
    }
    // The opponents and the heroes share one list of roles, so either answer reaches both screens.
    if (auto* challenge = dynamic_cast<ChallengeListLayer*>(built(ScreenId::Challenge))) {
        challenge->updataList(start, count);
    }
    if (auto* rankings = dynamic_cast<HeroListLayer*>(built(ScreenId::HeroList))) {
        rankings->updataChallengeList(start, count);
    }
}

void LayerManage::askAddFriend(int32_t roleId, const std::string& name) {
    if (auto* friends = find<FriendListLayer>()) friends->agreeNetData(roleId, name);
}

void LayerManage::deleteFriend(int32_t roleId) {
    if (auto* friends = find<FriendListLayer>()) friends->deleteFriend(roleId);
}

}  // namespace bxxl
