/*
 * Takes the server's answers about titles, attribute points and renaming. A handler stops when
 * failed() reports a failure; otherwise it reads the records into the session and then refreshes
 * the screens that show them. Reading uses up the stream, so the reads must keep the order in
 * which the answer was written.
 */
#include "character/player_updates.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

void takeSpentPoints(CInputStream& in) {
    session().set_play_RoleData_NET(read<RoleData_NET>(in));
    const bool weaponsChanged = readFlag(in);
    // The weapons and the attack record follow only when the flag is set, so they must not be read
    // without it.
    if (weaponsChanged) {
        takeWeaponsQuietly(in);
        session().set_play_RoleAttack_NET(read<RoleAttack_NET>(in));
    }
    screens().updatePlayerAttribute();
    screens().updataInfoPoints();
}

}  // namespace

void pt_ROLE_GetRoleTitle_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    session->title = read<RoleTitleData_NET>(in);
    screens().updataInfoTitleIcon();
}

void pt_ROLE_SetTitle_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    takeRole(in);
    screens().InfoTitleUpdate();
}

void pt_ROLE_UsePoints_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (!failed(in, Prompt::OnRefusalOnly)) takeSpentPoints(in);
}

void pt_ROLE_UsePointsFast_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (!failed(in, Prompt::Always, Failure::NonZero)) takeSpentPoints(in);
}

void pt_ROLE_UseItemRename_RESP_handler::handler(CInputStream in, PlayerSession*) {
    // Stands before the failure check, so that a refused rename also ends the loading sign.
    screens().disMissLoading();
    if (failed(in, Prompt::OnRefusalOnly)) return;
    takeRole(in);
    takeItem(in);
    screens().popupItemUpdate();
    screens().UpdateItemToPackage();
    screens().popupPrompt("改名成功");
}

}  // namespace bxxl
