/*
 * Takes the server's answers about a union's members and applicants and hands them to the hub, if
 * there is one. The two lists are stored in the session and the hub is told only which of them
 * came, while a single member is passed to it directly. A failed answer is dropped before anything
 * else is read, and the reads follow the order of the stream.
 */
#include "character/player_updates.h"
#include "engine/log.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/encode_util.h"
#include "ui/layer_manage.h"
#include "union/members/union_member_list_layer.h"

namespace bxxl {
namespace {

constexpr int32_t Agreed = 1, Refused = 2;
constexpr int32_t NoRecount = -1;
constexpr size_t PromptSize = 100;

unionControlLayer* hub() {
    return screens().getUnionControlInstance();
}

UnionMemberData readMember(CInputStream& in) {
    return UnionMemberData::from(read<UnionMemberData_NET>(in));
}

UnionMemberData takeNewPost(CInputStream& in) {
    const UnionMemberData member = readMember(in);
    // The member is read even without a hub, and in is a reference, so a second call finds the
    // next member in the stream.
    if (hub()) hub()->netMemberDealData(false, member.roleId, member);
    return member;
}

}  // namespace

void pt_Group_GetMembers_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::Always)) return;
    // This number is not used, but it has to be read to reach the list.
    read<int32_t>(in);
    session->unionMembers = readList<UnionMemberSimpleData_NET>(in);
    if (hub()) hub()->netMemberData(UnionRoster::Members);
}

void pt_Group_GetApplys_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::Always)) return;
    session->unionApplicants = readList<ApplySimpleData_NET>(in);
    if (hub()) hub()->netMemberData(UnionRoster::Applications);
}

void pt_Group_GetMemberDetail_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::Always)) return;
    const UnionMemberData member = readMember(in);
    engine::logLine("is >> data");
    if (hub()) return hub()->netMemberDetailData(member);
    engine::logLine("LayerManage::getUnionControlInstance() == NULL");
}

void pt_Group_DealApply_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::Always)) return;
    const auto applicationKey = read<int32_t>(in);
    const auto outcome = read<int32_t>(in);
    // Only an agreed application carries a member, and a refused one has a text instead. With
    // another outcome neither is read, and the hub gets the key with no member.
    std::optional<UnionMemberData> newMember;
    if (outcome == Agreed) {
        newMember = readMember(in);
    }
    if (outcome == Refused) screens().popupPrompt(EncodeUtil::UTF_8ToGB2312(read<std::string>(in), PromptSize));
    if (hub()) hub()->netApplyDealData(applicationKey, newMember);
}

void pt_Group_OutMembers_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::Always)) return;
    const auto roleId = read<int32_t>(in);
    // -1 leaves the count alone; another number makes the hub call changeUnionNum on the overview.
    const bool recount = read<int32_t>(in) != NoRecount;
    if (hub()) hub()->netMemberDealData(recount, roleId, std::nullopt);
}

void pt_Group_SetVice_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (!failed(in, Prompt::Always)) takeNewPost(in);
}

void pt_Group_CancelVice_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (!failed(in, Prompt::Always)) takeNewPost(in);
}

void pt_Group_Transfer_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::Always)) return;
    takeRole(in);
    const auto detail = UnionDetailData::from(read<UnionDetailData_NET>(in));
    const UnionMemberData formerLeader = takeNewPost(in);
    // The first member becomes the hub's own record along with the new detail, provided the hub is
    // the current screen. The second, read after it, only goes to the member page.
    if (hub() && screens().currentScreen() == ScreenId::UnionHub) hub()->manageNetData(detail, formerLeader);
    takeNewPost(in);
}

}  // namespace bxxl
