#include "tools/server/features.h"
#include "tools/server/server.h"

namespace bxxl::practice {
namespace {

struct Friends {
    std::vector<RoleFriendApplyData_NET> requests;
};

}  // namespace

void addFriends(Server& server) {
    server.on<pt_ROLE_GetFriendsApply_REQ>(
        [](Client& client, const auto&) { client.ok(client.role().state<Friends>().requests); });
}

}  // namespace bxxl::practice
