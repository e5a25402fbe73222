#include "character/player_updates.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

void pt_ROLE_GetChump_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    session->puppets = readList<RolePuppetData_NET>(in);
    screens().updataPuppetdata();
}

void pt_ROLE_StudyChump_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    screens().disMissLoading();
    if (failed(in, Prompt::OnRefusalOnly)) return screens().updataPuppetdata();
    takeRole(in);
    session->add_role_puppet_Data_NET(read<RolePuppetData_NET>(in));
    screens().updataPuppetdata();
}

}  // namespace bxxl
