#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

void pt_ROLE_SkillGetList_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    session->set_role_SkillData_NET(readList<RoleSkillData_NET>(in));
    screens().loadingNextStep();
}

}  // namespace bxxl
