/*
 * Handles the union war's answers: a handler checks for failure, reads the records into the
 * session and then has the screens redraw. The detail answer and the member's entry answer share
 * one layout, which takeSituation() reads while it also sets the sign-up button. Reading consumes
 * the stream, so no read may be moved or left out, and a record has to be stored before the screen
 * update that draws from it.
 */
#include "character/fight_drop.h"
#include "character/player_updates.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "protocol/display/fight_result_data.h"
#include "ui/layer_manage.h"
#include "union/hub/union_control_layer.h"
#include "union/war/war_timetable.h"

namespace bxxl {
namespace {

// What the war's detail and a member's entry tell beyond the stores.
struct WarSituation {
    bool signedUp = false;
    UnionItemSimpleData_NET own;
    UnionItemSimpleData_NET opponent;
    int32_t opponentScore = 0;
};

bool isSignedUp(const GroupWarData_NET& record) {
    // Zero and negative values both count as not signed up.
    return record.value8 > 0;
}

// Stores the records and sets the sign-up button.
WarSituation takeSituation(CInputStream& in, PlayerSession& session) {
    WarSituation situation;
    // A flag goes ahead of each optional part. When this one is off, the session keeps its earlier
    // record but signedUp stays false, so the button doesn't follow an old record.
    if (readFlag(in)) {
        session.ownUnionWar = read<GroupWarData_NET>(in);
        situation.signedUp = isSignedUp(session.ownUnionWar);
    }
    if (readFlag(in)) session.ownWarMember = read<GroupWarMemberData_NET>(in);
    // One flag covers both the opponent and its score. Without it neither is on the stream, and
    // the score stays 0.
    if (readFlag(in)) {
        situation.opponent = read<UnionItemSimpleData_NET>(in);
        situation.opponentScore = read<int32_t>(in);
    }
    situation.own = read<UnionItemSimpleData_NET>(in);
    session.warTimetable = read<GroupWarConfigData_NET>(in);

    // The timetable has to be stored by now, as both tests below use it. For a signed-up union
    // whose war is neither ahead nor running, the button is left as it was.
    if (!situation.signedUp) {
        screens().updataUnionHeroListBut(WarEntry::NotSignedUp);
    } else if (isWarAhead(session.warTimetable)) {
        screens().updataUnionHeroListBut(WarEntry::SignedUp);
    } else if (isWarRunning(session.warTimetable)) {
        screens().updataUnionHeroListBut(WarEntry::Running);
    }
    return situation;
}

}  // namespace

void pt_GroupWar_GetConfig_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    session->warTimetable = read<GroupWarConfigData_NET>(in);
    screens().updataGroupWarConfig();
}

void pt_GroupWar_GetDetail_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    // This call comes first because the condition below reads the timetable that it stores.
    const bool signedUp = takeSituation(in, *session).signedUp;
    if (auto* hub = screens().getUnionControlInstance()) {
        hub->changeUnionFightMsg(signedUp &&
                                 (isWarAhead(session->warTimetable) || isWarRunning(session->warTimetable)));
    }
}

void pt_GroupWar_SignUp_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    session->ownUnionWar = read<GroupWarData_NET>(in);
    // The button follows the record just read, not the mere success of the answer.
    screens().updataUnionHeroListBut(isSignedUp(session->ownUnionWar) ? WarEntry::SignedUp : WarEntry::NotSignedUp);
    takeRole(in);
    session->ownWarMember = read<GroupWarMemberData_NET>(in);
    screens().popupPrompt("报名成功");
}

void pt_GroupWar_MemberSignUp_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    const WarSituation situation = takeSituation(in, *session);
    // The arena's update is dropped when no arena is built; the records stay in the session all
    // the same.
    screens().updataUnionFightBase(UnionItemSimpleData::from(situation.own),
                                   UnionItemSimpleData::from(situation.opponent), situation.opponentScore);
}

void pt_GroupWar_Renew_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    session->ownWarMember = read<GroupWarMemberData_NET>(in);
    session->warTimetable = read<GroupWarConfigData_NET>(in);
    screens().updataUnionFight();
}

void pt_GroupWar_Fight_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    // The loading display goes before the failure check, or a refused fight would leave it
    // standing.
    screens().disMissLoading();
    if (failed(in, Prompt::OnRefusalOnly)) return;
    // The result is read first but shown last. The points and the drop come after the four records
    // on the stream, and the popup needs both.
    auto fight = FightResultData::from(read<FightResultData_NET>(in), FightKind::UnionWar);
    session->ownWarMember = read<GroupWarMemberData_NET>(in);
    session->ownUnionWar = read<GroupWarData_NET>(in);
    session->opposingUnionWar = read<GroupWarData_NET>(in);
    session->warTimetable = read<GroupWarConfigData_NET>(in);
    fight.points = read<int32_t>(in);
    takeFightDrop(in, fight);
    screens().updataUnionFight();
    screens().popupFight(fight);
}

void pt_GroupWar_BuyNScore_RESP_handler::handler(CInputStream in, PlayerSession*) {
    screens().disMissLoading();
    if (failed(in, Prompt::Always, Failure::NonZero)) return;
    takeRole(in);
    screens().InfoTitleUpdate();
}

void pt_GroupWar_BuyStamina_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    screens().disMissLoading();
    if (failed(in, Prompt::Always, Failure::NonZero)) return;
    session->set_play_RoleData_NET(read<RoleData_NET>(in));
    session->ownWarMember = read<GroupWarMemberData_NET>(in);
    screens().updatePlayerRoleAttribute();
    screens().InfoTitleUpdate();
    // The arena takes its qi from ownWarMember, so it is redrawn only after that record is stored.
    screens().updataUnionFight();
}

}  // namespace bxxl
