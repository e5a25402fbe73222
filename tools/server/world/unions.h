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

// A union just founded, without members.
UnionDetailData_NET newUnion(int32_t unionId, std::string name, int32_t level = 1);

}  // namespace bxxl::practice::world
