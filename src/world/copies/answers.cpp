/*
 * Decodes the server's answers about the daily copy and the gate keepers, stores what they carry
 * in the session and then tells the screens to redraw. The fields are taken from the stream in
 * sequence, so the order of the reads is the message format and a skipped read would shift all
 * that follow. The copy handlers end in showCopyState, which makes the screen fetch the session's
 * values. Fight and single-tax answers for gates pass through takeGate, which marks one gate on
 * the panel.
 */
#include "character/catalog.h"
#include "character/player_updates.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "protocol/display/fight_result_data.h"
#include "ui/awaited_answer.h"
#include "ui/layer_manage.h"
#include "world/copies/recruit_copy_fight_layer.h"

namespace bxxl {
namespace {

void showCopyState() {
    screens().updateMissionDate();
    screens().updataEnterCopyFight();
}

// The kind decides what follows in the stream; for a kind other than these two, nothing more is
// read. The popup is skipped when the catalog has no entry for the prize, but the package or
// weapon data is still updated.
void takePrize(CInputStream& in) {
    const auto kind = static_cast<FightReward>(read<int32_t>(in));
    if (kind == FightReward::Weapon) {
        const auto record = read<RoleWeaponData_NET>(in);
        screens().changeWeaponData(record);
        if (const auto weapon = findWeapon(record)) screens().popupWeapon(*weapon, WeaponPopupMode::Obtained);
    } else if (kind == FightReward::Item) {
        const int32_t itemId = takeItem(in);
        screens().UpdateItemToPackage();
        if (const auto item = findItem(itemId)) screens().popupItem(*item, ItemMode::Obtained);
    }
}

// The record is read whatever its state, to keep the stream in step. Only value4 == 1 changes the
// panel, and the session's gateRecords are not touched here.
void takeGate(CInputStream& in) {
    const auto gate = read<RecruitRoleData>(in);
    if (gate.value4 == 1) screens().updataRecruitCopyFightResult(GateState::Done, gate.value2);
}

}  // namespace

// A failure leaves the overlay to its time-out.
void pt_ROLE_EnterCarbon_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    in >> session->copyState >> session->copyGuard;
    showCopyState();
}

void pt_ROLE_CarbonBuy_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failedOrTimesOut(in)) return;
    takeRole(in);
    in >> session->copyState;
    // This answer brings no guard, so the one already in the session is shown again.
    showCopyState();
}

void pt_ROLE_FightCarbon_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failedAfterWait(in)) return;
    takeRole(in);
    const bool won = read<FightResultData_NET>(in).value5 != 0;
    in >> session->copyState >> session->copyGuard;
    const auto exp = read<int32_t>(in);
    // Before the screen learns of the next guard.
    screens().updataCopyFightResult(won, exp);
    takePrize(in);
    // The value is not used, but it must be read to bring the stream to the flag behind it.
    read<int32_t>(in);
    if (readFlag(in)) {
        takeWeapons(in);
        takeAttack(in);
    }
    screens().popupPrompt(fmt::format("获得{}经验", exp));
    showCopyState();
}

// The gate answers leave the overlay to its time-out when they fail.
void pt_ROLE_GetCarbonGate_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    session->gateRecords = readList<RecruitRoleData>(in);
    // The world map asks too, but without an overlay.
    const ScreenId shown = screens().currentScreen();
    if (shown == ScreenId::MapMenu) screens().UpdataMapMenuButton();
    // The new records are already stored by now; only the gate screen goes on to rebuild its panel
    // and drop the overlay.
    if (shown != ScreenId::RecruitCopyFight) return;
    screens().updataEnterRecruitCopyFight();
    screens().disMissLoading();
}

void pt_ROLE_FightCarbonGate_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    const auto fight = read<FightResultData_NET>(in);
    screens().popupFight(FightResultData::from(fight, FightKind::GateKeeper));
    takeGate(in);
    // The role data, the flags and the item are read only after a fight with value5 == 1.
    if (fight.value5 == 1) {
        session->set_play_RoleData_NET(read<RoleData_NET>(in));
        const bool levelledUp = readFlag(in);
        if (readFlag(in)) takeItem(in);
        screens().updatePlayerAttribute();
        if (levelledUp) screens().popupUpLvlGuide();
    }
    // updateShowbyid drops the overlay too, but it runs only when takeGate finds value4 == 1 and
    // the gate screen exists, so the other outcomes need this call.
    screens().disMissLoading();
}

void pt_ROLE_GainCarbonGate_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    session->set_play_RoleData_NET(read<RoleData_NET>(in));
    screens().updatePlayerAttribute();
    takeGate(in);
    screens().disMissLoading();
}

void pt_ROLE_GainCarbonGateByMlv_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    session->set_play_RoleData_NET(read<RoleData_NET>(in));
    screens().updatePlayerAttribute();
    for (const auto& gate : readList<RecruitRoleData>(in)) {
        // The answer lists only changes, so they are merged by value2 into the stored records, and
        // a gate the session doesn't hold is passed over. The map buttons and the panel's markers
        // are refreshed after the loop, since both follow from these records.
        const auto stored = std::ranges::find(session->gateRecords, gate.value2, &RecruitRoleData::value2);
        if (stored == session->gateRecords.end()) continue;
        stored->value4 = gate.value4;
        stored->value5 = gate.value5;
    }
    if (screens().currentScreen() == ScreenId::MapMenu) screens().UpdataMapMenuButton();
    if (auto* gates = screens().find<RecruitCopyFightLayer>()) gates->panel().updataDataButton();
    screens().disMissLoading();
}

}  // namespace bxxl
