/*
 * Applies the server's answers about businesses, fees and thefts to the player's data, then
 * updates a screen or prompts the player. Each handler stops if the answer is a failure. After
 * that check the reads must follow the order of the fields in the stream, even where a record only
 * stands before the one wanted.
 */
#include "character/player_attribute.h"
#include "character/player_updates.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

// Buying and selling share this answer. The role and attack records are stored before the screens
// are told, so that a redraw from the session finds the new figures.
void takeTrade(CInputStream& in, PlayerSession& session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    auto role = read<RoleData_NET>(in);
    role.businessCountdown = g_Player.incomeTime;  // a trade does not restart the running period
    session.set_play_RoleData_NET(role);
    session.set_play_RoleAttack_NET(read<RoleAttack_NET>(in));
    screens().updatePlayerAttribute();
    screens().changePopupBusinessData(read<RoleBusinessData_NET>(in));
}

void takeTotals(CInputStream& in) {
    session().rechargeRows.set_role_Data_NET({read<GetTotalChargeData_NET>(in)});
}

}  // namespace

void pt_ROLE_GetBusiness_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    auto businesses = readList<RoleBusinessData_NET>(in);
    // The marks are set before the list is moved into the session, after which it is no longer
    // usable here.
    for (auto& business : businesses) business.refreshPending.value = true;
    session->set_role_BusinessData_NET(std::move(businesses));
    screens().initiativeBusiessUpdate();
}

void pt_ROLE_BuyBusiness_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    takeTrade(in, *session);
}

void pt_ROLE_SellBusiness_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    takeTrade(in, *session);
}

void pt_ROLE_GainBusiness_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    takeRole(in);
    const auto fee = read<RoleBusinessData_NET>(in);
    // A record with the player's own id in value1 updates the popup; any other goes to the display
    // of another player's businesses.
    fee.value1 == g_Player.roleId ? screens().changePopupBusinessData(fee) : screens().changePlayerBusinessData(fee);
    takeTotals(in);
}

void pt_ROLE_AddStealScoreLimit_RESP_handler::handler(CInputStream in, PlayerSession*) {
    screens().disMissLoading();
    if (failed(in, Prompt::Always, Failure::NonZero)) return;
    takeRole(in);
    takeTotals(in);
    // The open popup is closed first, and the next is shown once the role and totals are in.
    screens().closePopup();
    screens().JifenDaiPopupShow();
}

void pt_Push_IsStoleMsg_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    // Read in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated: with both reads in the call, the text might be read first.
    const auto thiefId = read<int32_t>(in);
    screens().isStoleMsg(thiefId, read<std::string>(in));
}

void pt_ROLE_CatchChief_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    takeRole(in);
    takeTotals(in);
    // The text comes last in the stream, behind the role and the totals.
    screens().popupPrompt(read<std::string>(in));
}

void pt_Push_IsCatchedMsg_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (!failed(in, Prompt::OnRefusalOnly)) screens().popupPrompt(read<std::string>(in));
}

}  // namespace bxxl
