/*
 * Handles the answers to listing, posting and fighting bounties. Each handler checks for failure
 * before reading on, since the data is taken from the stream in order.
 */
#include "character/player_updates.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "protocol/display/fight_result_data.h"
#include "ui/layer_manage.h"

namespace bxxl {

void pt_ROLE_CriminalGet_RESP_handler::handler(CInputStream in, PlayerSession*) {
    // A failed listing shows no prompt and leaves the board as it is.
    if (failed(in, Prompt::Never, Failure::Negative)) return;
    screens().updateHitListRESP(readList<Criminal_NET>(in));
}

void pt_ROLE_CriminalAdd_RESP_handler::handler(CInputStream in, PlayerSession*) {
    screens().disMissLoading();
    if (failed(in, Prompt::Always, Failure::Negative)) return;
    takeRole(in);
    screens().popupPrompt("通缉成功");
}

void pt_ROLE_CriminalKill_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::Always, Failure::Negative)) {
        screens().disMissLoading();
    } else {
        takeRole(in);
        screens().popupFight(FightResultData::from(read<FightResultData_NET>(in), FightKind::Challenge));
    }
    // Runs after success and failure alike, because the board must clear its spinners and ask for
    // a new list either way.
    screens().changeHitFightRESP();
}

}  // namespace bxxl
