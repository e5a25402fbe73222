/*
 * Feeds the war's ranking lists in two stages: a ranking answer stores ids in the session and has
 * rows inserted for them, then a detail answer fills a single row. The current rankings arrive as
 * bare ids, the previous ones as member records from which the ids are taken. Both end in the same
 * list update, and the ranking passed along picks the list.
 */
#include "character/player_summary.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "protocol/display/name_text.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

void takeCurrentRanking(CInputStream& in, PlayerSession& session, WarRanking ranking) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    // The list reads the ids back from the session, so they are stored before the update is
    // called.
    session.rankingIds = readList<int32_t>(in);
    screens().updataUnionHeroList(0, session.rankingIds.size(), ranking);
}

void takePreviousRanking(CInputStream& in, PlayerSession& session, WarRanking ranking) {
    screens().disMissLoading();
    if (failed(in, Prompt::Always, Failure::NonZero)) return;
    // The records are kept besides the ids, because the war screen later takes a row's score from
    // them.
    session.warMembers = readList<GroupWarMemberData_NET>(in);
    // The loop only appends, so the ids of the ranking asked for before have to go first.
    session.rankingIds.clear();
    for (const auto& member : session.warMembers) session.rankingIds.push_back(member.roleId);
    screens().updataUnionHeroList(0, session.rankingIds.size(), ranking);
}

}  // namespace

void pt_GroupWar_GroupTop_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    takeCurrentRanking(in, *session, WarRanking::Unions);
}

void pt_GroupWar_MemberTop_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    takeCurrentRanking(in, *session, WarRanking::Members);
}

void pt_GroupWar_InPreTop_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    takePreviousRanking(in, *session, WarRanking::Unions);
}

void pt_GroupWar_InMonthTop_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    takePreviousRanking(in, *session, WarRanking::Members);
}

void pt_GroupWar_GroupTopDetail_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    const auto detail = read<UnionDetailData_NET>(in);
    // A union borrows the player's row: its own id travels in listKey, roleId takes value4, and
    // value3 fills both level fields.
    const PlayerSimpleData row{
        .roleId = detail.value4,
        .headKey = detail.text5,
        .name = cutName(detail.name),
        .level = detail.value3,
        .score = detail.value8,
        .listKey = detail.unionId,
        .unionLevel = detail.value3,
        .activity = detail.rate13,
    };
    screens().setUnionPlayerSimpleData(row, WarRanking::Unions);
}

void pt_GroupWar_MemberTopDetail_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    const auto record = read<RoleSimpleDetailData_NET>(in);
    PlayerSimpleData row = playerSummary(record);
    row.score = record.value8;  // in the place of the attack
    screens().setUnionPlayerSimpleData(row, WarRanking::Members);
}

}  // namespace bxxl
