/*
 * Reads the wheel's answers in the order of their fields and passes the results on. The prize list
 * leads to openRouletteLayer(), which asks for a spin; the spin's answer, free or paid, goes
 * through takeSpin() to showRouletteResult(). The session's roulette record is stored before
 * either call, because the layer reads it.
 */
#include "character/gains_text.h"
#include "character/player_updates.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "pastimes/roulette/roulette_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

// Stores the goods, and gives their code.
std::string takePrize(CInputStream& in, Roulette::Kind kind) {
    // Any kind but these two reads nothing from the stream and gives an empty code.
    if (kind == Roulette::Kind::Item) return std::to_string(takeItem(in));
    if (kind != Roulette::Kind::Weapon) return {};
    const auto weapon = read<RoleWeaponData_NET>(in);
    screens().changeWeaponData(weapon);
    return weapon.weaponCode;
}

void takeSpin(CInputStream& in, PlayerSession& session) {
    screens().disMissLoading();
    if (failed(in, Prompt::Always, Failure::NonZero)) return;
    const auto kind = static_cast<Roulette::Kind>(read<int32_t>(in));
    const std::string code = takePrize(in, kind);
    takeRole(in);
    // Must precede showRouletteResult(), which finds the winning sector by this record's value3.
    session.set_role_Roulette_NET_(read<RoleRoulette_NET>(in));
    if (auto* wheel = screens().find<RouletteLayer>()) wheel->showRouletteResult(Roulette::find(kind, code));
}

}  // namespace

void pt_DATA_GetRoulette_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::Never, Failure::NonZero)) return;
    // Read only to move past it to the prize list.
    read<int32_t>(in);
    auto prizes = readList<Roulette_NET>(in);
    // openRouletteLayer() counts the free spins from this record to choose between a free and a
    // paid request.
    session->set_role_Roulette_NET_(read<RoleRoulette_NET>(in));
    session->rouletteResultTime = read<int32_t>(in);
    screens()
        .obtain<RouletteLayer>(ScreenId::Roulette)
        .openRouletteLayer(std::move(prizes), session->rouletteResultTime);
}

void pt_ROLE_Roulette_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    takeSpin(in, *session);
}

void pt_ROLE_RouletteScore_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    takeSpin(in, *session);
}

// Answers the ten-spin offer of ChenkLayer. The gains are shown as a text prompt, and the wheel is
// not involved.
void pt_ROLE_RouletteScore2_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    screens().disMissLoading();
    if (failed(in, Prompt::Always, Failure::NonZero)) return;
    session->set_role_Roulette_NET_(read<RoleRoulette_NET>(in));
    takeRoleAndAttack(in);
    GainsText gains;
    takeRewards(in, gains);
    screens().popupPrompt(gains.text());
}

}  // namespace bxxl
