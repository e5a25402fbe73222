#include "character/player_summary.h"
#include "character/player_updates.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "protocol/display/fight_result_data.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

void takeDrop(CInputStream& in, FightResultData& fight) {
    const auto kind = static_cast<FightReward>(read<int32_t>(in));
    if (kind == FightReward::Weapon) {
        const auto weapon = read<RoleWeaponData_NET>(in);
        if (auto* owned = lookUp(session().weapons, weapon.weaponCode)) {
            owned->value5 = weapon.value5;
        } else {
            screens().changeWeaponData(weapon);
        }
        fight.reward = kind;
        fight.rewardWeaponCode = weapon.weaponCode;
    } else if (kind == FightReward::Item) {
        fight.reward = kind;
        fight.rewardItemId = takeItem(in);
    }
}

void takeFight(CInputStream& in) {
    session().set_play_RoleData_NET(read<RoleData_NET>(in));
    session().set_play_RoleAttack_NET(read<RoleAttack_NET>(in));
    auto fight = FightResultData::from(read<FightResultData_NET>(in), FightKind::Challenge);
    const bool levelledUp = readFlag(in);
    if (readFlag(in)) takeItem(in);
    takeDrop(in, fight);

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
    if (failed(in, Prompt::OnRefusalOnly)) return screens().unionApplicantFailed();
    screens().setPlayerSimpleData(playerSummary(read<RoleSimpleDetailData_NET>(in)));
}

}  // namespace bxxl
