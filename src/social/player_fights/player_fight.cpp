#include "social/player_fights/player_fight.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "protocol/display/player_data.h"
#include "protocol/requests.h"
#include "ui/layer_manage.h"
#include "ui/settings/sound_play.h"

namespace bxxl {

bool isFitToFight(bool saysWhy) {
    const bool bloodLow = g_Player.blood <= FightChance::LeastBlood;
    if (saysWhy && (bloodLow || g_Player.gas == 0)) {
        screens().SkipPromptPopupShow(bloodLow ? Shortage::Blood : Shortage::Qi, screens().currentScreen());
    }
    return !bloodLow && g_Player.gas > 0;
}

bool PlayerFight::start(const PlayerSimpleData& opponent, const FightChance& chance) {
    const ScreenId shown = screens().currentScreen();
    const bool saysWhy =
        shortages_ == Shortages::Everywhere || shown == ScreenId::HeroList || shown == ScreenId::Challenge;
    if (!isFitToFight(saysWhy) || !chance.isOpen() || opponent.roleId == g_Player.roleId) return false;
    progress_ = Progress::Sent;
    screens().showLoading();
    screens().initFightData(opponent);
    SoundPlay::FightEffectPlay();
    send(pt_ROLE_Fight_REQ{.roleId = g_Player.roleId, .targetRoleId = opponent.roleId});
    return true;
}

void PlayerFight::netRecieve() {
    if (progress_ == Progress::Sent) progress_ = Progress::Answered;
}

void PlayerFight::tick() {
    if (progress_ != Progress::Answered) return;
    progress_ = Progress::None;
    screens().disMissLoading();
}

}  // namespace bxxl
