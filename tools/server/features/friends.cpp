/*
 * Keeps the friends of each role and the requests waiting for its decision. Both are in the role's
 * Friends state, and setFriendship changes the two roles together so that friendship stays mutual.
 * Adding a friend takes effect at once without a request; the requests handled here are those that
 * introduceVeteran sets up at the start.
 */
#include "tools/server/world/friends.h"

#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world/roles.h"

namespace bxxl::practice {
namespace {

using world::Friends;

constexpr int32_t Agree = 1;
constexpr int32_t VeteransFriends = 20, VeteransRequests = 2;

void setFriend(Role& role, int32_t otherId, bool isFriend) {
    auto& ids = role.state<Friends>().ids;
    // Erasing first means an id is in the list at most once, even if it is added again; it then
    // moves to the end. The count is taken from the list afterwards, so the two cannot drift
    // apart.
    std::erase(ids, otherId);
    if (isFriend) ids.push_back(otherId);
    role.attack.friendCount = static_cast<int32_t>(ids.size());
}

void setFriendship(Role& one, Role& other, bool areFriends) {
    setFriend(one, other.id(), areFriends);
    setFriend(other, one.id(), areFriends);
}

FriendListDetail_NET entryOf(const Role& role, int32_t friendId) {
    return {role.id(), friendId, 1};
}

// Needs the veteran and the first 22 players to exist already, as it uses what findRole returns
// without a test. Players 0 to 19 become friends, and 20 and 21 are left as open requests.
void introduceVeteran(Server& server) {
    Role& veteran = *server.findRole(world::RoleId::Veteran);
    for (int32_t index = 0; index < VeteransFriends + VeteransRequests; ++index) {
        Role& other = *server.findRole(world::RoleId::FirstPlayer + index);
        if (index < VeteransFriends) {
            setFriendship(veteran, other, true);
        } else {
            veteran.state<Friends>().requests.push_back({veteran.id(), other.id(), other.data.nickname});
        }
    }
}

void sendPage(Client& client, const pt_ROLE_FriendsGetList_REQ& request) {
    const auto& ids = client.role().state<Friends>().ids;
    std::vector<FriendListDetail_NET> page;
    // A negative start counts as 0, and a start past the end or a count of 0 or less gives an
    // empty page. With 25 friends, a start of 20 and a count of 10, the page holds 5.
    for (size_t index = std::max(request.start, 0); index < ids.size() && std::ssize(page) < request.count; ++index) {
        page.push_back(entryOf(client.role(), ids[index]));
    }
    // The total goes along with the page, so the client can tell whether more follow.
    client.ok(FriendListData_NET{request.start, request.count, static_cast<int32_t>(ids.size())}, page);
}

void addFriend(Client& client, const pt_ROLE_FriendsAdd_REQ& request) {
    Role& role = client.role();
    Role* other = client.server().findRole(request.targetRoleId);
    if (!other) return client.refuse("查无此人");
    // findRole gives the role itself and not a copy, so comparing addresses is enough to recognise
    // the player.
    if (other == &role) return client.refuse("不能加自己为侠友");
    if (role.state<Friends>().has(other->id())) return client.refuse("你们已经是侠友了");
    setFriendship(role, *other, true);
    const bool rewarded = false;
    client.ok(role.attack.friendCount, entryOf(role, other->id()), rewarded);
}

void deleteFriend(Client& client, const pt_ROLE_FriendsDel_REQ& request) {
    Role& role = client.role();
    Role* other = client.server().findRole(request.friendId);
    if (!other || !role.state<Friends>().has(other->id())) return client.refuse("对方不是你的侠友");
    // This removes the player from the other role's list as well, without asking that role.
    setFriendship(role, *other, false);
    client.ok(role.attack.friendCount, other->id());
}

void decide(Client& client, const pt_ROLE_FriendsDealApply_REQ& request) {
    Role& role = client.role();
    auto& friends = role.state<Friends>();
    // The request goes away whatever the decision is, and also when the applicant is unknown or
    // already a friend, so it cannot be decided twice.
    std::erase_if(friends.requests, [&](const auto& waiting) { return waiting.roleId == request.applicantId; });
    Role* other = client.server().findRole(request.applicantId);
    // Any decision other than Agree counts as a no. The applicant's id is sent only when a
    // friendship was made.
    if (request.decision != Agree || !other || friends.has(other->id()))
        return client.ok(role.attack.friendCount, false);
    setFriendship(role, *other, true);
    client.ok(role.attack.friendCount, true, other->id());
}

}  // namespace

void addFriends(Server& server) {
    introduceVeteran(server);
    server.on<pt_ROLE_GetFriendsApply_REQ>(
        [](Client& client, const auto&) { client.ok(client.role().state<Friends>().requests); });
    server.on<pt_ROLE_FriendsGetList_REQ>(sendPage);
    server.on<pt_ROLE_FriendsAdd_REQ>(addFriend);
    server.on<pt_ROLE_FriendsDel_REQ>(deleteFriend);
    server.on<pt_ROLE_FriendsDealApply_REQ>(decide);
}

}  // namespace bxxl::practice
