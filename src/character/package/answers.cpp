#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

void pt_ROLE_GetItem_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    session->set_role_ItemData_NET(keyedBy(&RoleItemData_NET::itemId, readList<RoleItemData_NET>(in)));
    screens().loadingNextStep();
}

}  // namespace bxxl
