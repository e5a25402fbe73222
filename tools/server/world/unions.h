#pragma once

#include <map>
#include <vector>

#include "tools/server/server.h"

namespace bxxl::practice::world {

namespace UnionId {
inline constexpr int32_t Veterans = 1;  // 碧霄盟; the others are 2 to 5
}

// The server's unions by id, to read and to change. Who belongs to one is told by the roles.
std::map<int32_t, UnionDetailData_NET>& unions(Server& server);
std::vector<Role*> membersOf(Server& server, int32_t unionId);

// The union, which must exist, with its present leader, member count and average level.
UnionDetailData_NET unionDetail(Server& server, int32_t unionId);
UnionItemSimpleData_NET unionSummary(Server& server, int32_t unionId);
UnionMemberData_NET memberRecord(const Role& role);

// Of the union that the player must be in.
UnionDetailData_NET& ownUnion(Client& client);
UnionDetailData_NET ownDetail(Client& client);

// Answers a request only for a player who holds at least this post in the union that it names.
template <class Request>
void onFrom(Server& server, int32_t post, void (*handler)(Client&, const Request&)) {
    server.on<Request>([=](Client& client, const Request& request) {
        const Role& role = client.role();
        if (request.unionId == 0 || role.attack.unionId != request.unionId) return client.refuse("你不在该公会");
        if (role.unionPost < post) return client.refuse("权限不足");
        handler(client, request);
    });
}

// A union just founded, without members.
UnionDetailData_NET newUnion(int32_t unionId, std::string name, int32_t level = 1);

}  // namespace bxxl::practice::world
