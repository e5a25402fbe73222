#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/encode_util.h"
#include "ui/layer_manage.h"

namespace bxxl {

void pt_ROLE_GetFriendsApply_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    constexpr size_t NameSize = 100;
    if (failed(in, Prompt::OnRefusalOnly)) return;
    session->friendRequests = readList<RoleFriendApplyData_NET>(in);
    for (auto& request : session->friendRequests) request.name = EncodeUtil::UTF_8ToGB2312(request.name, NameSize);
    screens().loadingNextStep();
}

}  // namespace bxxl
