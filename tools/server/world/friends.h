#pragma once

#include <algorithm>
#include <vector>

#include "tools/server/role.h"

namespace bxxl::practice::world {

// A role's state: its friends, and those who wait to become one.
struct Friends {
    bool has(int32_t roleId) const { return std::ranges::find(ids, roleId) != ids.end(); }

    std::vector<int32_t> ids;
    std::vector<RoleFriendApplyData_NET> requests;
};

}  // namespace bxxl::practice::world
