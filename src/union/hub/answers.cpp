#include "character/player_attribute.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "protocol/display/union_data.h"
#include "ui/encode_util.h"
#include "ui/layer_manage.h"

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
    session->unionDetail = read<UnionDetailData_NET>(in);
    const UnionMemberData_NET member = readAskedMember(in);

    const bool onHub = screens().currentScreen() == ScreenId::UnionHub;
    if (!onHub && member.roleId == g_Player.roleId) {
        noteOwnMembership(session->unionDetail, member);
    } else if (!onHub) {
        const std::string name = EncodeUtil::UTF_8ToGB2312(session->unionDetail.name, NameSize);
        screens().setPlayerUnionData(name, member.value5, member.value7);
    }
    // Also without the player's own record, or loading would wait for ever.
    screens().loadingNextStep();
}

}  // namespace bxxl
