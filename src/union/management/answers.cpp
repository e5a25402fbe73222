/*
 * Takes the server's answers about the union's name, its offer limit and its rewards. A failed
 * answer ends the handler early; otherwise the contents are read in the order they lie in the
 * stream, since each read moves it on, and the hub, if there is one, is told of the change.
 */
#include "character/gains_text.h"
#include "character/player_updates.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "union/hub/union_control_layer.h"

namespace bxxl {

void pt_Group_SetName_RESP_handler::handler(CInputStream in, PlayerSession*) {
    screens().disMissLoading();
    if (failed(in, Prompt::Always)) return;
    screens().popupPrompt("修改成功");
    takeRole(in);
    const auto detail = UnionDetailData::from(read<UnionDetailData_NET>(in));
    if (auto* hub = screens().getUnionControlInstance()) hub->netUnionNameDealData(detail.name);
}

void pt_Group_SetOfferLimit_RESP_handler::handler(CInputStream in, PlayerSession*) {
    screens().disMissLoading();
    const Result result = readResult(in);
    auto* hub = screens().getUnionControlInstance();
    // A refusal is sorted out before the call to failed, so its text goes to the hub instead.
    if (result.isRefusal()) {
        if (hub) hub->manageNetError(result.text);
        return;
    }
    if (failed(result, Prompt::Always)) return;
    screens().popupPrompt("设置成功");
    const auto detail = UnionDetailData::from(read<UnionDetailData_NET>(in));
    if (hub) hub->netOfferLimitDealData(detail.offerLimit);
}

void pt_Group_GetHortation_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    screens().disMissLoading();
    if (failed(in, Prompt::Always)) return;
    screens().popupPrompt("领取成功");
    takeRole(in);
    // The session gets the new detail whole, while the hub's own record only has its daily bonus
    // cleared.
    session->unionDetail = read<UnionDetailData_NET>(in);
    if (auto* hub = screens().getUnionControlInstance()) hub->netUnionGetRewardsDealData();
}

void pt_Group_GetHortationOffer_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    screens().disMissLoading();
    if (failed(in, Prompt::Always)) return;
    screens().popupPrompt("领取成功");
    session->unionDetail = read<UnionDetailData_NET>(in);
    session->ownUnionMember = read<UnionMemberData_NET>(in);
    screens().updatePlayerRoleAttribute();
    if (auto* hub = screens().getUnionControlInstance()) hub->netUnionGetWeekRewardsDealData();
}

void pt_Group_GetWHortation_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::Always)) return;
    // The detail is read and dropped only to bring the stream to the role data behind it.
    read<UnionDetailData_NET>(in);
    session->set_play_RoleAttack_NET(read<RoleAttack_NET>(in));
    GainsText gains;
    takeWeapons(in, &gains);
    // The second list is taken without gains, so the prompt speaks only of the first.
    takeWeapons(in);
    if (!gains.empty()) screens().popupPrompt(gains.text());
    if (auto* hub = screens().getUnionControlInstance()) hub->netUnionGetWeekRewardsDealData();
    screens().disMissLoading();
}

}  // namespace bxxl
