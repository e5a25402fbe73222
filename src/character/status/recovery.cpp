/*
 * Counts down blood, energy, qi and income by one per call and sends a renewal request for each
 * that is due. Blood, energy or qi at its maximum holds its countdown still.
 */
#include "character/status/recovery.h"

#include "character/player_attribute.h"
#include "net/player_session.h"

namespace bxxl {
namespace {

enum class Recovery : int32_t { Blood = 1, Energy, Qi, Income };

void renew(Recovery kind, int32_t& countdown, int32_t interval) {
    // The countdown restarts before any answer arrives, so the next tick does not ask again.
    countdown = interval;
    send(pt_ROLE_ReNew_REQ{.roleId = g_Player.roleId, .kind = static_cast<int32_t>(kind)});
}

void countDown(Recovery kind, int32_t& countdown, int32_t interval) {
    // Zero takes a tick of its own: a countdown of 2 falls to 1, then to 0, and the third call
    // sends the request.
    if (countdown > 0) {
        --countdown;
    } else {
        renew(kind, countdown, interval);
    }
}

}  // namespace

void countDownRecoveries() {
    const ConfigData_NET& config = session().config;
    PlayerAttribute& player = g_Player;
    if (player.blood < player.bloodMax) countDown(Recovery::Blood, player.bloodTime, config.bloodInterval);
    if (player.energy < player.energyMax) countDown(Recovery::Energy, player.energyTime, config.energyInterval);
    if (player.gas < player.gasMax) countDown(Recovery::Qi, player.gasTime, config.qiInterval);
    // Income asks on the very tick that reaches 0; a countdown already at 0 stays idle.
    if (player.income > 0 && player.incomeTime > 0 && --player.incomeTime == 0) {
        renew(Recovery::Income, player.incomeTime, config.businessInterval);
    }
}

}  // namespace bxxl
