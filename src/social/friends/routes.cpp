#include "social/challenge/challenge_list_layer.h"
#include "social/friends/friend_list_layer.h"
#include "social/rankings/hero_list_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {

void LayerManage::updataFriendList(size_t start, size_t count, ScreenId list) {
    Screen* screen = built(list);
    if (auto* friends = dynamic_cast<FriendListLayer*>(screen)) friends->updataList(start, count);
    if (auto* challenge = dynamic_cast<ChallengeListLayer*>(screen)) challenge->updataList(start, count);
    if (auto* rankings = dynamic_cast<HeroListLayer*>(screen)) rankings->updataChallengeList(start, count);
}

void LayerManage::askAddFriend(int32_t roleId, const std::string& name) {
    if (auto* friends = find<FriendListLayer>()) friends->agreeNetData(roleId, name);
}

void LayerManage::deleteFriend(int32_t roleId) {
    if (auto* friends = find<FriendListLayer>()) friends->deleteFriend(roleId);
}

}  // namespace bxxl
