/*
 * Takes the server's answer about the leader's status. It clears the wait overlay and stops there
 * if the request was refused; otherwise it stores the role record, lets the guide go on and hands
 * out the reward. The stream has to be read in its own order: role record, reward kind, reward
 * body.
 */
#include "character/player_attribute.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int32_t BeginnerPageStep = 101;
constexpr int32_t SilentStep = 112;

enum class Reward : int32_t { Weapons = 9, Item = 18 };

void takeReward(CInputStream& in, PlayerSession& session) {
    // A number that is neither kind reads nothing more and gives nothing.
    const auto reward = static_cast<Reward>(read<int32_t>(in));
    if (reward == Reward::Weapons) {
        screens().changePopupWeaponData(read<RoleWeaponData_NET>(in));
        // The first weapon stands alone ahead of this list; the attack record comes after it.
        for (const auto& weapon : readList<RoleWeaponData_NET>(in)) screens().changePopupWeaponData(weapon);
        session.set_play_RoleAttack_NET(read<RoleAttack_NET>(in));
    } else if (reward == Reward::Item) {
        const auto item = read<RoleItemData_NET>(in);
        screens().addItemToPackage(item.itemId, item.count);
        screens().UpdateItemToPackage();
    }
}

}  // namespace

void pt_ROLE_LeaderStatus_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    screens().disMissLoading();
    if (failed(in, Prompt::OnRefusalOnly)) return;
    session->set_play_RoleData_NET(read<RoleData_NET>(in));
    screens().updatePlayerRoleAttribute();
    if (g_Player.guideStep != SilentStep) screens().popupNewComerGuide();
    if (g_Player.guideStep == BeginnerPageStep) screens().updateGuideOf(ScreenId::NewGuide);
    takeReward(in, *session);
}

}  // namespace bxxl
