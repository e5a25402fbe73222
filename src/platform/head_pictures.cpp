/*
 * Answers requests for head pictures from the paths that the session knows, and otherwise asks the
 * server and notes in the session who is waiting.
 */
#include "platform/head_pictures.h"

#include "net/player_session.h"

namespace bxxl {

void getUseHead(int roleId, HeadTarget target) {
    if (const std::string path = session().get_head_Path_By_id(roleId); !path.empty()) {
        return deliverHead(target, roleId, path);
    }
    send(pt_ROLE_GetRoleHead_REQ{.targetRoleId = roleId});
    session().add_GetHeaderData_NET({.roleId = roleId, .kind = static_cast<int32_t>(target)});
}

void deliverHead(HeadTarget target, int roleId, const std::string& path) {
    // The numbers 3 and 4 lie between the two ranges and belong to no target, so they are dropped.
    const bool known = (target >= HeadTarget::Own && target <= HeadTarget::ChatLine) ||
                       (target >= HeadTarget::UnionList && target <= HeadTarget::UnionMembers);
    if (known && platformListener()) platformListener()->deliverHead(target, roleId, path);
}

}  // namespace bxxl
