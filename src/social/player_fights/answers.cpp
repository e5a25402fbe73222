#include "character/fight_drop.h"
#include "character/player_summary.h"
#include "character/player_updates.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "protocol/display/fight_result_data.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

void takeFight(CInputStream& in) {
    session().set_play_RoleData_NET(read<RoleData_NET>(in));
    session().set_play_RoleAttack_NET(read<RoleAttack_NET>(in));
    auto fight = FightResultData::from(read<FightResultData_NET>(in), FightKind::Challenge);
    const bool levelledUp = readFlag(in);
    if (readFlag(in)) takeItem(in);
    takeFightDrop(in, fight);

    if (screens().isOpenAnimation && screens().currentScreen() != ScreenId::Message) {
        screens().sceneToFight(fight);
    } else {
        screens().popupFight(fight);
    }
    screens().updatePlayerAttribute();
    if (levelledUp) screens().popupUpLvlGuide();
}

}  // namespace

void pt_ROLE_Fight_RESP_handler::handler(CInputStream in, PlayerSession*) {
    const Result result = readResult(in);
    screens().changeToRoleMessageRESP(result.code);
    if (!failed(result, Prompt::OnRefusalOnly)) takeFight(in);
    screens().fightNetReceive();
}

void pt_ROLE_FightCheck_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    const auto roleId = read<int32_t>(in);
    screens().changeFriendFightBtn(roleId, read<int32_t>(in));
}

void pt_ROLE_FightGetDetail_RESP_handler::handler(CInputStream in, PlayerSession*) {
    screens().disMissLoading();
    if (failed(in, Prompt::OnRefusalOnly)) return;
    const PlayerSimpleData summary = playerSummary(read<RoleSimpleDetailData_NET>(in));
    // The union war list's rows ask for their players while it is current.
    if (screens().currentScreen() == ScreenId::UnionHeroList) {
        return screens().setUnionPlayerSimpleData(summary, WarRanking::Members);
    }
    screens().setPlayerSimpleData(summary);
}

}  // namespace bxxl
