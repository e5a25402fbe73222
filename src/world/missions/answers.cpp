/*
 * Reads the server's answers about missions, sweeps and routine tasks, stores them in the session
 * and has the screens redraw. Each read moves the stream on, so fields must be read in the order
 * they arrive, even those whose value is not used. A handler checks the result first and leaves
 * the rest of the stream unread when the request failed. Sweep answers end in the session's one
 * sweep record, from which showSweep then refreshes the screens.
 */
#include "character/catalog.h"
#include "character/gains_text.h"
#include "character/player_updates.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/awaited_answer.h"
#include "ui/layer_manage.h"
#include "world/missions/mei_ri_ren_wu_layer.h"
#include "world/missions/mines.h"
#include "world/missions/mission_layer.h"
#include "world/missions/ri_chang_ren_wu_layer.h"

namespace bxxl {
namespace {

enum class BonusReward : int32_t { Item = 1, Weapon = 2 };

// Closes the overlay; true when the answer is a failure, whose text has then been shown.
bool refused(CInputStream& in) {
    // Done before the result is looked at, so that a failure ends the wait as well.
    screens().disMissLoading();
    return failed(in, Prompt::Always, Failure::NonZero);
}

void takeDroppedItem(CInputStream& in) {
    // The item is read and taken whether or not the catalog knows it; only the popup depends on
    // the lookup.
    if (const auto item = findItem(takeItem(in))) screens().popupItem(*item, ItemMode::Obtained);
}

void takeDroppedWeapon(CInputStream& in) {
    const auto record = read<RoleWeaponData_NET>(in);
    // Handed on before the catalog lookup, so a weapon without a catalog entry is still recorded
    // and merely goes unannounced.
    screens().changeWeaponData(record);
    if (const auto weapon = findWeapon(record)) {
        screens().popupItem({.name = weapon->name, .iconPath = weapon->iconPath}, ItemMode::Obtained);
    }
    // The flag tells whether a weapon list and an attack value follow. Reading them without it
    // would run past the answer's end.
    if (!readFlag(in)) return;
    takeWeaponsQuietly(in);
    takeAttack(in);
}

// True when the dig brought a new level.
bool takeDig(CInputStream& in, PlayerSession& session) {
    session.set_play_RoleData_NET(read<RoleData_NET>(in));
    const auto mission = read<RoleMissionData_NET>(in);
    session.missions.insert_role_Data_NET(mission.missionId, mission);
    // The level flag comes ahead of the two drop flags, so it is kept until the drops are read and
    // returned last.
    const bool levelUp = readFlag(in);
    if (readFlag(in)) takeDroppedItem(in);
    // This second item is taken without a popup, unlike the one before it.
    if (readFlag(in)) takeItem(in);
    screens().updatePlayerAttribute();
    return levelUp;
}

// A sweep with time left is running, whatever state it names.
void storeSweep(RoleCleanUp_NET sweep) {
    if (sweep.secondsLeft > 0) sweep.state = SweepState::Running;
    session().set_play_RoleCleanupData_NET(sweep);
}

void showSweep() {
    screens().updateCleansingData();
    screens().updateMissionEn();
}

void markRewarded(const RoleDayMission_NET& task, PlayerSession& session) {
    const auto row = std::ranges::find(session.routineTaskTable, task.taskId, &Daymission_NET::taskId);
    // The reward text comes from the task table, which arrives in an answer of its own. If the
    // task has no row there, no prompt appears, but its state is still recorded below.
    if (row != session.routineTaskTable.end()) screens().popupPrompt(row->rewardText);
    const auto stored = std::ranges::find(session.routineTasks, task.taskId, &RoleDayMission_NET::taskId);
    if (stored == session.routineTasks.end()) {
        session.routineTasks.push_back(task);
    } else {
        // Only the state of a known task changes; its other stored fields stay as they were.
        stored->state = TaskState::Rewarded;
    }
}

}  // namespace

void pt_ROLE_GetMission_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    // The list replaces all the missions held so far, keyed by their ids, while a dig's answer
    // updates a single one.
    session->missions.set_role_Data_NET(keyedBy(&RoleMissionData_NET::missionId, readList<RoleMissionData_NET>(in)));
    screens().loadingNextStep();
}

void pt_ROLE_DealMission_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    const Result result = readResult(in);
    screens().disMissLoading();
    // The screen is told the code of a failed dig too, so this comes before the failure check.
    screens().missionNetReceive(result.code);
    // The dig is read only when the result is good. A new level leads to its own guide and ends
    // here; a failed dig, or one without a new level, goes on to the guided repeat.
    if (!failed(result, Prompt::Always) && takeDig(in, *session)) return screens().popupUpLvlGuide();
    if (auto* screen = screens().find<MissionLayer>()) screen->repeatGuidedDig();
}

void pt_ROLE_CleanupGet_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (refused(in)) return;
    auto sweep = read<RoleCleanUp_NET>(in);
    // storeSweep turns any sweep with time left into a running one, so an idle sweep must lose its
    // seconds first or it would be stored as running.
    if (sweep.state == SweepState::Idle) sweep.secondsLeft = 0;
    storeSweep(sweep);
    showSweep();
}

void pt_ROLE_CleanupDo_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (refused(in)) return;
    takeRole(in);
    // Stored just as it came, without the correction that storeSweep makes.
    session->set_play_RoleCleanupData_NET(read<RoleCleanUp_NET>(in));
    showSweep();
}

void pt_ROLE_CleanCD_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (refused(in)) return;
    takeRole(in);
    auto sweep = read<RoleCleanUp_NET>(in);
    sweep.state = SweepState::Finished;
    // The seconds have to go along with the state: with 30 left, storeSweep would set the sweep
    // back to running.
    sweep.secondsLeft = 0;
    storeSweep(sweep);
    showSweep();
}

void pt_ROLE_CleanupGain_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (refused(in)) return;
    // The sweep record comes first in the stream, ahead of the role and the rewards.
    storeSweep(read<RoleCleanUp_NET>(in));
    showSweep();
    screens().closeCleansingLayer();

    GainsText gains;
    takeRoleAndAttack(in);
    gains.addMoney();
    takeRewards(in, gains);
    screens().popupPrompt(gains.text());
}

void pt_ROLE_DailyDealMission_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failedAfterWait(in)) return;
    takeRole(in);
    // Two flags in a row: the first tells whether anything was gained at all, the second whether
    // an item follows.
    if (!readFlag(in)) return screens().popupPrompt("很遗憾,什么也没得到");
    if (readFlag(in)) takeDroppedItem(in);
}

void pt_ROLE_BonusGetMission_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    session->bonusMissions.set_role_Data_NET(
        keyedBy(&RoleBonusMissionData_NET::missionId, readList<RoleBonusMissionData_NET>(in)));
    screens().loadingNextStep();
}

void pt_ROLE_BonusDealMission_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    MeiRiRenWuLayer* page = MeiRiRenWuLayer::getInstance();
    const auto mission = read<RoleBonusMissionData_NET>(in);
    session->bonusMissions.insert_role_Data_NET(mission.missionId, mission);
    // The page may be closed by the time the answer comes. The session and the package are updated
    // regardless, the page only if it is there.
    if (page) page->changeBtnLabel(mission.missionId, mission.state);

    for (const auto& spent : readList<RoleItemData_NET>(in)) {
        if (page) page->changeItem(spent.itemId, spent.count);
        screens().addItemToPackage(spent.itemId, spent.count);
    }
    // Read even when it names neither kind; then nothing more is taken from the stream.
    const auto reward = static_cast<BonusReward>(read<int32_t>(in));
    if (reward == BonusReward::Item) takeDroppedItem(in);
    if (reward == BonusReward::Weapon) takeDroppedWeapon(in);
    screens().UpdateItemToPackage();
}

void pt_DATA_GetDayMission_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    // Fails without a prompt, and the table from before stays in place.
    if (failed(in, Prompt::Never, Failure::NonZero)) return;
    session->routineTaskTable = readList<Daymission_NET>(in);
}

void pt_ROLE_GetDayMission_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (refused(in)) return;
    session->routineTasks = readList<RoleDayMission_NET>(in);
    if (auto* page = RiChangRenWuLayer::getInstance()) page->initData();
}

void pt_ROLE_GetDayMissionHor_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (refused(in)) return;
    takeRole(in);
    const auto task = read<RoleDayMission_NET>(in);
    // Each flag guards its own block: first attack, weapons and spent weapons, then items. The
    // task is read ahead of both but marked only after them.
    if (readFlag(in)) {
        takeAttack(in);
        takeWeapons(in);
        takeSpentWeapons(in);
    }
    if (readFlag(in)) takeItems(in);
    if (task.state == TaskState::Rewarded) markRewarded(task, *session);
}

// The page asks for all states whenever it is shown, so a pushed one is of no use.
void pt_Push_RoleDayMission_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (!failed(in, Prompt::Never, Failure::NonZero)) read<RoleDayMission_NET>(in);
}

}  // namespace bxxl
