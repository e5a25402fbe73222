/*
 * Takes the server's answers about friends and friend requests, updates the player's data and then
 * tells the screens. The friend list comes in pages: an answer's entries are appended and the next
 * page is asked for, until the total is reached or a page is empty. Added and accepted friends
 * join the list through the same addFriends().
 */
#include "character/player_attribute.h"
#include "character/player_updates.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "protocol/display/name_text.h"
#include "protocol/requests.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int32_t PageSize = 8;

void takeFriendCount(CInputStream& in) {
    g_Player.friendNum = read<int32_t>(in);
    // The count is kept in two places; the attack record may be absent.
    if (session().attack) session().attack->friendCount = g_Player.friendNum;
}

void addFriends(const std::vector<FriendListDetail_NET>& entries) {
    auto& friends = session().friends;
    // Taken before the insertion: it is the index of the first new entry, from which the screens
    // find the rows to add.
    const size_t start = friends.size();
    friends.insert(friends.end(), entries.begin(), entries.end());
    screens().updataFriendList(start, entries.size(), ScreenId::FriendList);
}

}  // namespace

void pt_ROLE_FriendsGetList_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    const auto page = session->friendPage = read<FriendListData_NET>(in);
    if (page.start == 0) session->friends.clear();
    // A page beyond the stored end would leave a gap: with 8 friends stored, start 8 fits and
    // start 16 is dropped.
    if (page.start > std::ssize(session->friends)) return;

    const auto entries = readList<FriendListDetail_NET>(in);
    addFriends(entries);
    // After an empty page the next request would be the same one, without end.
    if (entries.empty() || int64_t{page.start} + page.count >= page.total) return;
    const auto next = static_cast<int32_t>(session->friends.size());
    send(pt_ROLE_FriendsGetList_REQ{.roleId = g_Player.roleId, .start = next, .count = PageSize});
}

void pt_ROLE_FriendsAdd_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    takeFriendCount(in);
    const auto entry = read<FriendListDetail_NET>(in);
    // Only after a 1 are a role record and an item read from the stream.
    if (read<int32_t>(in) == 1) {
        session->set_play_RoleData_NET(read<RoleData_NET>(in));
        takeItem(in);
        screens().updatePlayerRoleAttribute();
    }
    addFriends({entry});
}

void pt_ROLE_FriendsDel_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    takeFriendCount(in);
    const auto roleId = read<int32_t>(in);
    session->delete_role_FriendList_NET(roleId);
    screens().deleteFriend(roleId);
}

void pt_ROLE_FriendsDealApply_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    takeFriendCount(in);
    if (read<int32_t>(in) == 1) addFriends({{g_Player.roleId, read<int32_t>(in), 1}});
}

void pt_ROLE_GetFriendsApply_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    session->friendRequests = readList<RoleFriendApplyData_NET>(in);
    for (auto& request : session->friendRequests) request.name = cutName(request.name);
    // Loading builds the list before it asks for the requests.
    for (const auto& request : session->friendRequests) screens().askAddFriend(request.roleId, request.name);
    screens().loadingNextStep();
}

void pt_Push_FriendsAsk_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    const auto roleId = read<int32_t>(in);
    screens().askAddFriend(roleId, cutName(read<std::string>(in)));
}

}  // namespace bxxl
