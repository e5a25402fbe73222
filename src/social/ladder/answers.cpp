#include "character/fight_drop.h"
#include "character/player_attribute.h"
#include "character/player_updates.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "protocol/display/fight_result_data.h"
#include "social/ladder/local_ring_list_layer.h"
#include "ui/awaited_answer.h"

namespace bxxl {
namespace {

// What the fight changed. The server's figures may be anything, so the difference wraps rather than overflows.
int64_t gain(int64_t after, int64_t before) {
    return static_cast<int64_t>(static_cast<uint64_t>(after) - static_cast<uint64_t>(before));
}

void noteOwnRank(const LocalRingListData& entry) {
    if (entry.roleId == g_Player.roleId) g_Player.ladderRank = entry.rank;
}

// One entry that leads the list, then the others.
void takeEntries(CInputStream& in) {
    std::vector entries{read<LocalRingListData>(in)};
    std::ranges::move(readList<LocalRingListData>(in), std::back_inserter(entries));
    session().ladderEntries.set_role_Data_NET(std::move(entries));
}

void takeCounters(CInputStream& in) {
    session().ladderCounters.set_role_Data_NET({read<LocalRingRoleGrabVOData>(in)});
}

void takePlayer(CInputStream& in) {
    session().set_play_RoleData_NET(read<RoleData_NET>(in));
    screens().updatePlayerAttribute();
}

}  // namespace

void pt_ROLE_EnterGrabMatch_RESP_handler::handler(CInputStream in, PlayerSession*) {
    // A refusal shows its text and leaves the wait to its own time-out.
    if (failed(in, Prompt::OnRefusalOnly)) return;
    takeEntries(in);
    // A negative time would be taken for one of the screen's codes.
    const int32_t secondsToRewards = std::max(read<int32_t>(in), 0);
    takeCounters(in);
    screens().UpdataLocalRingList(secondsToRewards);
    screens().disMissLoading();
}

void pt_ROLE_FightGrabMatch_RESP_handler::handler(CInputStream in, PlayerSession*) {
    // Both failures show their text; only a refusal ends the wait at once.
    const Result result = readResult(in);
    if (result.isRefusal()) screens().disMissLoading();
    if (failed(result, Prompt::Always)) return;
    const int64_t scoreBefore = g_Player.score, silverBefore = g_Player.silver;
    takePlayer(in);
    auto fight = FightResultData::from(read<FightResultData_NET>(in), FightKind::Ladder);
    fight.points = static_cast<int32_t>(gain(g_Player.score, scoreBefore));
    fight.silver = gain(g_Player.silver, silverBefore);
    takeEntries(in);
    takeCounters(in);

    takeFightDrop(in, fight, OwnedDrop::CountAndEquipped);
    if (fight.reward == FightReward::Item) screens().UpdateItemToPackage();
    if (readFlag(in)) {
        takeWeapons(in);
        takeAttack(in);
    }
    screens().UpdataLocalRingList(LocalRingListLayer::KeepRewardTime);
    screens().disMissLoading();
    screens().popupFight(fight);
}

void pt_ROLE_BuyGrabMatch_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failedOrTimesOut(in)) return;
    takePlayer(in);
    takeCounters(in);
    screens().UpdataLocalRingList(LocalRingListLayer::CountersOnly);
}

void pt_ROLE_GetRoleGrabMatch_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::Always)) return;
    noteOwnRank(read<LocalRingListData>(in));
    screens().disMissLoading();
}

}  // namespace bxxl
