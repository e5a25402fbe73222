/*
 * Takes the answers about marriage contests: the places are stored in the session first, and the
 * contest screen, if there is one, then draws from there. A failed or timed-out answer is dropped
 * before that. Fields are read in the order in which the answer carries them, so the reads cannot
 * be swapped.
 */
#include "character/catalog.h"
#include "character/player_updates.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "protocol/display/fight_result_data.h"
#include "social/marriage/marry_list_layer.h"
#include "social/marriage/spouse_joust_layer.h"
#include "ui/awaited_answer.h"

namespace bxxl {
namespace {

// The stored list shrinks to this one place, which is enough because the redraw leaves cells
// without a stored place alone. The place is read even with no contest screen, as the callers read
// on behind it.
void takePlace(CInputStream& in) {
    session().contestPlaces.set_role_Data_NET({read<ContestDetailData_NET>(in)});
    if (auto* contest = screens().find<SpouseJoustLayer>()) contest->list().MarryCellUpdateInfor();
}

}  // namespace

void pt_ROLE_ContestGet_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failedOrTimesOut(in)) return;
    session->contestPlaces.set_role_Data_NET(readList<ContestDetailData_NET>(in));
    if (auto* contest = screens().find<SpouseJoustLayer>()) contest->updateInfo();
}

void pt_ROLE_ContestEnter_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failedOrTimesOut(in)) return;
    takePlace(in);
    takeItem(in);
    screens().UpdateItemToPackage();
}

void pt_ROLE_ContestFight_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failedOrTimesOut(in)) return;
    takePlace(in);
    // Both flags are read before either is tested, since the role and the fight result follow
    // them. After a fight its result is shown, whatever the first flag says.
    const bool won = readFlag(in);
    const bool fought = readFlag(in);
    if (fought) {
        takeRole(in);
        screens().popupFight(FightResultData::from(read<FightResultData_NET>(in), FightKind::Challenge));
    } else if (won) {
        screens().popupPrompt("抢亲成功");
    }
}

void pt_ROLE_ContestEnd_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failedOrTimesOut(in)) return;
    takePlace(in);
    if (!readFlag(in)) return;
    const auto reward = read<RoleWeaponData_NET>(in);
    screens().changeWeaponData(reward);
    if (const auto weapon = findWeapon(reward)) screens().popupWeapon(*weapon, WeaponPopupMode::Obtained);
}

}  // namespace bxxl
