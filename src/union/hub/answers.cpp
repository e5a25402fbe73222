#include "net/answer_handlers.h"
#include "ui/encode_util.h"
#include "ui/layer_manage.h"
#include "union/hub/union_control_layer.h"
#include "union/own_union.h"

namespace bxxl {
namespace {

constexpr size_t NameSize = 100;

// The record of the player who was asked about, or a placeholder when that player is no member.
UnionMemberData_NET readAskedMember(CInputStream& in) {
    if (read<int32_t>(in) != 1) return {.name = "0", .value5 = -1, .value7 = UnionPost::None, .text8 = "0"};
    auto member = read<UnionMemberData_NET>(in);
    member.name = EncodeUtil::UTF_8ToGB2312(member.name, NameSize);
    member.text9.clear();
    return member;
}

void noteOwnMembership(const UnionDetailData_NET& detail, const UnionMemberData_NET& member) {
    g_Player.unionName = EncodeUtil::UTF_8ToGB2312(detail.name, NameSize);
    g_Player.sociatyAdd = detail.rate12;
    g_Player.unionContribution = member.value5;
    g_Player.unionPost = member.value7;
}

}  // namespace

void pt_Group_Get_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    screens().disMissLoading();
    if (failed(in, Prompt::Always)) return;
    const auto detail = read<UnionDetailData_NET>(in);
    const UnionMemberData_NET member = readAskedMember(in);

    auto* hub = screens().currentScreen() == ScreenId::UnionHub ? screens().getUnionControlInstance() : nullptr;
    if (hub || detail.unionId == g_Player.unionId) session->unionDetail = detail;
    if (hub) {
        hub->manageNetData(UnionDetailData::from(detail), UnionMemberData::from(member));
        return hub->updataData();
    }
    if (member.roleId == g_Player.roleId) {
        noteOwnMembership(detail, member);
        if (screens().currentScreen() == ScreenId::UnionChat) {
            screens().UpdateUnionChat(UnionDetailData::from(detail), UnionMemberData::from(member));
            screens().disMissLoading();
        }
    } else {
        screens().setPlayerUnionData(EncodeUtil::UTF_8ToGB2312(detail.name, NameSize), member.value5, member.value7);
    }
    // Also without the player's own record, or loading would wait for ever.
    screens().loadingNextStep();
}

void pt_Group_ExitGroup_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::Always)) return;
    session->unionDetail = read<UnionDetailData_NET>(in);
    if (auto* hub = screens().getUnionControlInstance()) hub->exitUnion();
    // A later union that has no formation yet is sent no record to replace the old one's.
    session->unionFormations.clear();
    session->set_play_RoleAttack_NET(read<RoleAttack_NET>(in));
    g_Player.sociatyAdd = 0;
    screens().updatePlayerRoleAttribute();
    screens().SwitchLayerGoBack(true);
}

void pt_Group_Dissolve_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::Always)) return;
    // The stored combat record would bring the union back on the next refresh, and the war screen would go on
    // showing the union's figures.
    forgetOwnUnion();
    session->unionDetail = {};
    g_Player.sociatyAdd = 0;
    screens().SwitchLayerGoBack(true);
}

}  // namespace bxxl
