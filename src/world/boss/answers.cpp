/*
 * Reads the server's answers about boss teams in the order in which the stream carries their
 * records, stores what outlives a screen in the session, and passes the rest to the screens. These
 * are looked up anew and checked for null, because the player may have left them since the
 * request. Where a screen reads from the session, the session is filled first.
 */
#include "character/catalog.h"
#include "character/player_updates.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/awaited_answer.h"
#include "ui/layer_manage.h"
#include "world/boss/boss_fight_list_layer.h"
#include "world/boss/boss_fight_popup_layer.h"
#include "world/boss/boss_member_list_layer.h"
#include "world/boss/boss_team_list_layer.h"
#include "world/boss/bosses.h"

namespace bxxl {
namespace {

enum Outcome : int32_t { Won = 2, Lost = 4 };

// The kinds count up from 23, so Dissolved is 28. The push handler tests for the range from the
// first to the last, so a new team hint has to lie between them.
enum Hint : int32_t { MembersChanged = 23, Dismissed, FightBegun, FightWon, FightLost, Dissolved };

// Without the member screen the list stays unread, so a caller must have nothing left to read
// after this.
void takeMembers(CInputStream& in) {
    auto* members = screens().find<BossMemberListLayer>();
    if (!members) return;
    const auto listed = readList<CarbonTeamMemberVOData_NET>(in);
    members->list().change([&] {
        for (const auto& member : listed) members->list().setData(member);
    });
}

// Held as a list of one: updateInfo takes an empty list to mean that no state has come yet.
void takeState(CInputStream& in) {
    session().bossTeamState = {read<RoleCarbonTeamVOData_NET>(in)};
    if (auto* bosses = screens().find<BossFightListLayer>()) bosses->updateInfo();
}

void showReportPopup() {
    Screen* report = screens().popupAt(Slot::GuessFistRecord);
    if (report && screens().currentScreen() == ScreenId::BossList) report->updateData();
}

// A change of members only reloads the list; the other kinds bring a prompt. The default case is
// left with Dismissed and Dissolved, as the push handler lets no other kinds through.
void takeTeamHint(const Push_HintMessage_NET& hint) {
    auto* members = screens().find<BossMemberListLayer>();
    if (!members) return;
    switch (hint.kind) {
        case MembersChanged: return members->RefreshMemberList();
        case FightBegun: return screens().popupPrompt(hint.text, PromptMode::OpenBossFight);
        case FightWon:
        case FightLost: return screens().popupPrompt(hint.text, PromptMode::LeaveBossFight);
        default: return screens().popupPrompt(hint.text, PromptMode::LeaveBossTeam);
    }
}

}  // namespace

void pt_CarbonTeam_GetNpcList_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    session->bossTable.set_role_Data_NET(readList<CarbonTeamNpcVOData_NET>(in));
    screens().loadingNextStep();
}

void pt_CarbonTeam_GetTeamList_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failedOrTimesOut(in)) return;
    auto* teams = screens().find<BossTeamListLayer>();
    if (!teams) return;
    const auto listed = readList<CarbonTeamVOData_NET>(in);
    teams->list().change([&] {
        for (const auto& team : listed) teams->list().setData({team});
        teams->list().clearNotRefreshData();
    });
}

void pt_CarbonTeam_CreateTeam_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failedOrTimesOut(in)) return;
    // The change of screens comes first, as the creator's own row goes into the member screen that
    // is looked up after it.
    screens().BossTeamListToBossMemberList(read<CarbonTeamVOData_NET>(in));
    if (auto* members = screens().find<BossMemberListLayer>())
        members->list().setData(read<CarbonTeamMemberVOData_NET>(in));
}

void pt_CarbonTeam_JoinTeam_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failedOrTimesOut(in)) return;
    screens().BossTeamListToBossMemberList(read<CarbonTeamVOData_NET>(in));
    // Read only to step over it: the members follow it in the stream.
    read<RoleCarbonTeamVOData_NET>(in);
    takeMembers(in);
}

void pt_CarbonTeam_ExitTeam_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (!readResult(in).isError()) screens().BossMemberListToBossTeamList();
}

// What these three bring about is told by a hint.
void pt_CarbonTeam_OutTeam_RESP_handler::handler(CInputStream in, PlayerSession*) {
    failed(in, Prompt::OnRefusalOnly);
}

void pt_CarbonTeam_DissolveTeam_RESP_handler::handler(CInputStream in, PlayerSession*) {
    failed(in, Prompt::OnRefusalOnly);
}

void pt_CarbonTeam_OpenFight_RESP_handler::handler(CInputStream in, PlayerSession*) {
    failed(in, Prompt::OnRefusalOnly);
}

// An error leaves the overlay to its time-out; on success the popup's reload closes it.
void pt_CarbonTeam_Fight_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    const Result result = readResult(in);
    if (result.isRefusal()) {
        // A refusal carries one more number after its text: 1 means that the fight is over and
        // picks the prompt that leaves it. The overlay that attack put up is closed here, because
        // the reload below is for a success.
        const bool fightIsOver = read<int32_t>(in) == 1;
        screens().popupPrompt(result.text, fightIsOver ? PromptMode::LeaveBossFight : PromptMode::Plain);
        screens().disMissLoading();
    }
    if (result.failed) return;

    // The popup takes the team from the session, so it is stored before the reload. The fight's
    // text is the last record and is read only for an open popup.
    session->bossTeam.set_role_Data_NET({read<CarbonTeamVOData_NET>(in)});
    session->set_play_RoleData_NET(read<RoleData_NET>(in));
    screens().updatePlayerAttribute();
    if (auto* popup = screens().find<BossFightPopupLayer>()) {
        popup->updataEnterinformation();
        popup->AddDataResult(read<CarbonTeamRecordVOData_NET>(in).text, "");
    }
}

void pt_CarbonTeam_GetTeamRecord_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failedOrTimesOut(in)) return;
    session->bossTeam.set_role_Data_NET({read<CarbonTeamVOData_NET>(in)});
    session->fightRecordLines = readList<CarbonTeamRecordVOData_NET>(in);
    showReportPopup();
    // One request serves both the fight popup and the report on the member screen, so each that is
    // found gets the answer. On the boss list only the report popup above is concerned.
    if (screens().currentScreen() != ScreenId::BossTeamList) return;
    if (auto* popup = screens().find<BossFightPopupLayer>()) popup->updataEnterinformation();
    if (auto* members = screens().find<BossMemberListLayer>()) members->report().showLines();
}

void pt_CarbonTeam_GetRole_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    takeState(in);
    if (auto* bosses = screens().find<BossFightListLayer>()) bosses->list().initData();
}

void pt_CarbonTeam_GetTeamMemberList_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    auto* members = screens().find<BossMemberListLayer>();
    if (!members) return;
    // The team comes first in the stream, and it also settles whether rows get a kick button
    // before the members are set.
    members->UpdateLeadInfor(read<CarbonTeamVOData_NET>(in));
    takeMembers(in);
    members->list().clearNotRefreshData();
}

void pt_CarbonTeam_GainBox_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failedOrTimesOut(in)) return;
    takeState(in);
    auto item = findItem(takeItem(in));
    screens().UpdateItemToPackage();
    if (!item) return;
    item->effect = ItemEffect::None;
    screens().popupItem(*item, ItemMode::Obtained);
}

void pt_CarbonTeam_GetResult_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failedOrTimesOut(in)) return;
    const auto team = read<CarbonTeamVOData_NET>(in);
    const std::string boss = findBoss(team.npcId).name;
    auto& lines = session->fightRecordLines;
    const auto addLine = [&](std::string text) {
        // A line's number is the count of lines before it, so the verdict gets 0 and the first
        // member 1.
        lines.push_back({static_cast<int32_t>(lines.size()), team.teamId, std::move(text)});
    };

    // The team record's answer fills the same lines, so the old ones have to go first.
    lines.clear();
    addLine(team.outcome == Won    ? fmt::format("队伍在{}的领导下取得胜利", team.leaderName)
            : team.outcome == Lost ? "队伍挑战失败了"
                                   : "挑战尚未结束");
    for (const auto& member : readList<CarbonTeamMemberVOData_NET>(in)) {
        addLine(
            fmt::format("{}对{}发功,发动{}次攻击，造成{}伤害", member.name, boss, member.attackCount, member.damage));
    }
    showReportPopup();
}

void pt_Push_Hint_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::Always, Failure::NonZero)) return;
    const auto hint = read<Push_HintMessage_NET>(in);
    // While the loading layer is up only the text is kept, and a later hint replaces it.
    if (screens().isLoadingLayer()) {
        screens().pendingHint = hint.text;
    } else if (hint.kind >= MembersChanged && hint.kind <= Dissolved) {
        takeTeamHint(hint);
    } else {
        screens().popupPrompt(hint.text);
    }
}

}  // namespace bxxl
