#include "character/catalog.h"
#include "character/gains_text.h"
#include "character/player_updates.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "shop/rewards/get_rewards_layer.h"
#include "ui/encode_util.h"
#include "ui/layer_manage.h"
#include "world/menu/main_menu_layer.h"

namespace bxxl {
namespace {

constexpr size_t DescriptionSize = 300;
constexpr size_t CodePrefixLength = 2;  // "it" or "we"

// Puts the name and the picture of the first thing that the entry grants in place of its codes, and stores it.
void storeReward(RoleHors_NET entry, size_t itemDescriptionSize = DescriptionSize) {
    const std::string firstCode = entry.text4.substr(0, entry.text4.find(','));
    const std::string key = firstCode.substr(std::min(CodePrefixLength, firstCode.size()));
    const auto resolve = [&entry](const auto& goods, size_t descriptionSize) {
        if (!goods) return;
        entry.text4 = goods->name;
        entry.text5 = EncodeUtil::UTF_8ToGB2312(entry.text5, descriptionSize);
        entry.iconPath.value = goods->iconPath;
    };

    // The kind is told by the letters anywhere in the text, the key by the first code alone.
    if (entry.text4.find("it") != std::string::npos) {
        resolve(findItem(key), itemDescriptionSize);
    } else if (entry.text4.find("we") != std::string::npos) {
        resolve(findWeapon(key), DescriptionSize);
    }
    session().rewardList.insert_role_Data_NET(entry.entryId, entry);
}

void tellMainMenuThatRewardsWait() {
    if (auto* menu = screens().find<MainMenuLayer>()) menu->setRewardsWaiting(true);
}

void redrawList() {
    if (auto* popup = screens().find<GetRewardsLayer>()) popup->updataGetRewardsData();
}

// The end of both collect answers: the items, and what they brought.
void takeGains(CInputStream& in) {
    GainsText gains;
    takeItems(in, &gains);
    if (!gains.empty()) screens().popupPrompt(gains.text());
}

}  // namespace

void pt_ROLE_GetHorsList_RESP_handler::handler(CInputStream in, PlayerSession*) {
    screens().disMissLoading();
    if (failed(in, Prompt::Always)) return;
    const auto entries = readList<RoleHors_NET>(in);
    for (const auto& entry : entries) storeReward(entry, maxStringBytes + 1);
    if (!entries.empty()) tellMainMenuThatRewardsWait();
    if (auto* popup = screens().find<GetRewardsLayer>()) popup->addMissingRows();
}

void pt_Push_RoleHors_RESP_handler::handler(CInputStream in, PlayerSession*) {
    screens().disMissLoading();
    if (failed(in, Prompt::Always)) return;
    storeReward(read<RoleHors_NET>(in));
    // Whatever the entry's state, the icon comes and blinks.
    tellMainMenuThatRewardsWait();
    redrawList();
}

void pt_ROLE_GainHorsOne_RESP_handler::handler(CInputStream in, PlayerSession*) {
    screens().disMissLoading();
    if (failed(in, Prompt::Always)) return;
    storeReward(read<RoleHors_NET>(in));
    session().set_play_RoleData_NET(read<RoleData_NET>(in));
    screens().updatePlayerAttribute();
    redrawList();
    takeGains(in);
}

void pt_ROLE_GainHorsAll_RESP_handler::handler(CInputStream in, PlayerSession*) {
    screens().disMissLoading();
    if (failed(in, Prompt::Always)) return;
    for (const auto& entry : readList<RoleHors_NET>(in)) storeReward(entry);
    session().set_play_RoleData_NET(read<RoleData_NET>(in));
    screens().updatePlayerAttribute();
    GainsText gains;
    takeItems(in, &gains);
    screens().closeSlot(Slot::Rewards);
    if (!gains.empty()) screens().popupPrompt(gains.text());
}

}  // namespace bxxl
