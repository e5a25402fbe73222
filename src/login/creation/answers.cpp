/*
 * Takes the answers to character creation, lifting the wait overlay before looking for failure so
 * that a refusal does not leave it up.
 */
#include "login/creation/add_school.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

void pt_ROLE_ChooseFaction_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    screens().disMissLoading();
    if (failed(in, Prompt::OnRefusalOnly)) return;
    // The two parts are read in the order they lie in the stream, so these lines can't be swapped.
    session->set_play_RoleData_NET(read<RoleData_NET>(in));
    session->set_play_RoleAttack_NET(read<RoleAttack_NET>(in));
    screens().addSchoolToLoading();
}

void pt_UserCenter_RandNick_RESP_handler::handler(CInputStream in, PlayerSession*) {
    screens().disMissLoading();
    if (failed(in, Prompt::Always, Failure::NonZero)) return;
    if (auto* screen = screens().find<AddSchool>()) screen->setNickName(read<std::string>(in));
}

}  // namespace bxxl
