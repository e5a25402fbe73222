#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

void pt_ROLE_GetRoleTitle_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    session->title = read<RoleTitleData_NET>(in);
    screens().updataInfoTitleIcon();
}

}  // namespace bxxl
