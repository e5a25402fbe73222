/*
 * Takes the ranking answers. Couples go through takeCouples() into the session, and the list
 * concerned, if its screen is found, then draws from there. The couple rankings share one store,
 * so each answer replaces the one before and its list has to read it straight away. Weapon counts
 * go directly to their list instead.
 */
#include "character/gains_text.h"
#include "character/player_updates.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "social/marriage/spouse_joust_data_list_layer.h"
#include "social/marriage/spouse_joust_eternal_layer.h"
#include "social/marriage/spouse_joust_last_week_layer.h"
#include "social/marriage/spouse_joust_list_layer.h"
#include "ui/awaited_answer.h"

namespace bxxl {
namespace {

// False after a failure. A couple that is sent once for each partner is kept under the one who comes first.
bool takeCouples(CInputStream& in) {
    if (failedOrTimesOut(in)) return false;
    std::map<int32_t, ELoveTopVOData_NET> couples;
    for (const auto& entry : readList<ELoveTopVOData_NET>(in)) {
        // For partners 5 and 8, the entry of 5 is kept under 5; the later entry of 8 has 5 as its
        // value4, which is found, so it is left out.
        if (!couples.contains(entry.value4)) couples.try_emplace(entry.roleId, entry);
    }
    session().loveRanking.set_role_Data_NET(std::move(couples));
    return true;
}

}  // namespace

void pt_TOP_WEEKELOVE_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (!takeCouples(in)) return;
    if (auto* panel = screens().find<SpouseJoustListLayer>()) panel->weekList().initData();
}

void pt_TOP_ELOVE_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (!takeCouples(in)) return;
    if (auto* panel = screens().find<SpouseJoustListLayer>()) panel->totalList().initData();
}

void pt_TOP_PREWEEKELOVE_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (!takeCouples(in)) return;
    if (auto* lastWeek = screens().find<SpouseJoustLastWeekLayer>()) lastWeek->showRanking();
}

void pt_TOP_WEAPON_RESP_handler::handler(CInputStream in, PlayerSession*) {
    // The counts are handed to the panel's list and not stored in the session, so without a panel
    // the answer is dropped.
    auto* panel = screens().find<SpouseJoustListLayer>();
    if (failedOrTimesOut(in) || !panel) return;
    // The value is not used, but reading it brings the stream to the list behind it.
    read<std::string>(in);  // the weapon code that was asked for
    for (const auto& [roleId, count] : readList<ID_Num>(in)) panel->eternalList().addEntry(roleId, count);
}

void pt_ROLE_GetWeekELoveHor_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failedOrTimesOut(in)) return;
    takeRoleAndAttack(in);
    GainsText gains;
    takeRewards(in, gains);
    session->rechargeRows.set_role_Data_NET({read<GetTotalChargeData_NET>(in)});
    if (!gains.empty()) screens().popupPrompt(gains.text());
}

}  // namespace bxxl
