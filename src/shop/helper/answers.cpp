/*
 * Takes the server's answers about gift packs, login rewards and gods and puts them into the
 * session and g_Player. A handler stops at a failed answer and otherwise reads the fields in wire
 * order. Gift progress then goes through storeGiftProgress, which also redraws the gift-pack page
 * if it is open.
 */
#include "character/gains_text.h"
#include "character/player_attribute.h"
#include "character/player_updates.h"
#include "engine/utf8.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "shop/helper/li_bao_huo_dong_layer.h"
#include "ui/awaited_answer.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr size_t LongestLoginReward = 99;  // bytes

enum class LoginReward : int32_t { Item = 1, Weapon = 2 };

void storeGiftProgress(const RoleHortationVOData& progress) {
    session().rewardStates = {progress};
    if (auto* page = LiBaoHuoDongLayer::getInstance()) page->updateRewardInfo();
}

}  // namespace

void pt_ROLE_GetHortation_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failedAfterWait(in)) return;
    const auto progress = read<RoleHortationVOData>(in);
    // Set before storeGiftProgress, whose redraw passes this value to giftPackTier as the cap of
    // the fifth activity's tier.
    g_Player.giftProgress = read<int32_t>(in);
    storeGiftProgress(progress);
}

void pt_ROLE_GainHortation_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failedAfterWait(in)) return;
    storeGiftProgress(read<RoleHortationVOData>(in));

    GainsText gains;
    takeRoleAndAttack(in);
    gains.addMoney();
    takeRewards(in, gains);
    if (!gains.empty()) screens().popupPrompt(gains.text());
}

// Only the text is kept: loading fetches the package and the weapons anyway.
void pt_Push_LoginHortation_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::Always)) return;
    // The record is read just to bring the stream to the text behind it. An unknown kind has no
    // known length, so the text can't be located and the stored one stays.
    switch (static_cast<LoginReward>(read<int32_t>(in))) {
        case LoginReward::Item: read<RoleItemData_NET>(in); break;
        case LoginReward::Weapon: read<RoleWeaponData_NET>(in); break;
        default: return;
    }
    session->loginRewardText = engine::cutUtf8(read<std::string>(in), LongestLoginReward);
}

void pt_ROLE_GetGods_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::Always, Failure::NonZero)) return;
    session->set_play_RoleGodData_NET(read<RoleGodData_NET>(in));
}

}  // namespace bxxl
