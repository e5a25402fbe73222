#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

void pt_ROLE_GetBusiness_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    auto businesses = readList<RoleBusinessData_NET>(in);
    for (auto& business : businesses) business.refreshPending.value = true;
    session->set_role_BusinessData_NET(std::move(businesses));
    screens().loadingNextStep();
}

}  // namespace bxxl
