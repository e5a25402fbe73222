/*
 * Takes in the answer to a request for a head picture, remembers the path for the role and
 * delivers it to the place that the request names.
 */
#include "character/catalog.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "platform/head_pictures.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

std::string headPathOf(const std::string& key) {
    return key.empty() || key == "0" ? "PlayerState/default_logo.png" : goodsPicture(key);
}

}  // namespace

// Each answer serves the oldest request for its role; the others wait for their own.
void pt_ROLE_GetRoelHead_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    const auto roleId = read<int32_t>(in);
    const std::string path = headPathOf(read<std::string>(in));
    // Done even if no request is pending, so that manageGetUseHead stops asking for this role.
    session->headQueue.delete_role_Data_NET(roleId);

    const auto pending = std::ranges::find(session->headRequests, roleId, &GetHeader::roleId);
    if (pending == session->headRequests.end()) return;
    // Copied, because the deletion below ends the list entry while its kind is still needed.
    const GetHeader request = *pending;
    session->delete_GetHeaderData_NET(request);
    // A path already known stays, though the new one is still delivered.
    if (session->get_head_Path_By_id(roleId).empty()) session->headPaths[roleId] = path;
    deliverHead(static_cast<HeadTarget>(request.kind), roleId, path);
}

}  // namespace bxxl
