#include "character/player_attribute.h"
#include "engine/log.h"
#include "login/loading/login_loading.h"
#include "net/player_session.h"
#include "platform/channels.h"
#include "ui/layer_manage.h"
#include "ui/settings/sound_play.h"

namespace bxxl {
namespace {

// The guide opens on the waiting rewards, if there are any.
constexpr int32_t CollectRewardsStep = 1, OpenPackageStep = 4;

// Collected rewards stay in the list, and the main menu has no button for them.
bool isRewardWaiting() {
    constexpr int32_t Waiting = 1;
    return std::ranges::any_of(session().rewardList, [](const auto& entry) { return entry.second.value6 == Waiting; });
}

// The text is used up, or the next account to log in would be shown it too.
void showLoginReward() {
    constexpr int32_t LastOpeningStage = 9;
    screens().showActivityResult(std::exchange(session().loginRewardText, {}),
                                 g_Player.guideStage <= LastOpeningStage ? 1 : 2);
}

void openMainScene() {
    screens().release(ScreenId::Loading);
    screens().makeCurrent(ScreenId::MainMenu);
    screens().attach(ScreenId::MainMenu);
    SoundPlay::MainBackSoundPlay();
    showLoginReward();
    engine::textures().removeUnused();
}

// Some platforms want to know who has entered the game.
void reportRoleToPlatform() {
    if (!session().role) return;
    const RoleData_NET& role = *session().role;
    const auto& servers = session().serverList;
    const int platform = getPlatId();

    if (platform == PlatformId::ReportsServer && !servers.empty()) {
        const auto chosen = std::ranges::find(servers, session().serverId, &SectionData_NET::sectionId);
        const SectionData_NET& server = chosen == servers.end() ? servers.front() : *chosen;
        submitExtendData(role.roleId, role.nickname, role.level, session().serverId, server.name);
    } else if (platform == PlatformId::ReportsRole) {
        submitExtendData(role.roleId, role.nickname, role.level, role.roleId, role.headKey);
    }
}

}  // namespace

void LayerManage::loadingNextStep() {
    if (auto* loading = find<LoginLoading>()) loading->stepNext();
}

void LayerManage::initLayer0() {
    if (!session().loginRewardText.empty()) isYetGuide = true;
    engine::log("g_Player.initData();");
    g_Player.initData();
    obtain(ScreenId::Message);
    engine::log("pStateLayer->init();");
    obtain(ScreenId::StatusBars);
    engine::log("pMainMenu->init();");
    obtain(ScreenId::MainMenu);
    initMapLayer(g_Player.currentMap);
    addMapLayer(mapSceneId);
}

// clang-format off
void LayerManage::initLayer1() { obtain(ScreenId::PlayerInfo); }
void LayerManage::initLayer2() { obtain(ScreenId::FriendList); }
void LayerManage::initLayer7() { obtain(ScreenId::FriendInfo); }
void LayerManage::initLayer9() { obtain(ScreenId::Business); }
// clang-format on

void LayerManage::initLayer10() {
    obtain(ScreenId::Package);
    obtain(ScreenId::Recharge);
    attach(ScreenId::Ticker);
}

void LayerManage::loadingToScene() {
    openMainScene();
    reportRoleToPlatform();
}

void LayerManage::LogopicToSence() {
    if (g_Player.guideStep == 0) g_Player.guideStep = isRewardWaiting() ? CollectRewardsStep : OpenPackageStep;
    release(ScreenId::Logopic);
    openMainScene();
}

}  // namespace bxxl
