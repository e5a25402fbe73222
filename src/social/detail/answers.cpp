/*
 * Reads the answers for another player's detail and for a partner record, and hands them to the
 * screens.
 */
#include "character/player_summary.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

void pt_ROLE_GetOtherRoleDetail_RESP_handler::handler(CInputStream in, PlayerSession*) {
    // Either failure leaves the wait to its own time-out; the detail, once shown, ends it.
    if (failed(in, Prompt::OnRefusalOnly)) return;
    // The stream is read in the order in which it was written: role, attack, titles, fees, and
    // last the friend flag. Moving one read shifts all that follow.
    const auto role = read<RoleData_NET>(in);
    const auto attack = read<RoleAttack_NET>(in);
    const auto titles = read<RoleTitleData_NET>(in);
    PlayerDetailData detail = playerDetail(role, attack, titles, readList<RoleBusinessData_NET>(in));
    detail.isFriend = read<int32_t>(in) == 1;
    screens().setPlayerDetailData(std::move(detail));
}

void pt_ROLE_FereGet_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    session->spouses.set_role_Data_NET({read<ROLE_FereGet_Data_NET>(in)});
    if (screens().isLoadingLayer() || screens().currentScreen() == ScreenId::PlayerInfo) screens().updataXiaLvInfor();
    screens().updataFriendXiaLvInfor();
    // Runs whichever screen took the record, so that loading does not stop here.
    screens().loadingNextStep();
}

}  // namespace bxxl
