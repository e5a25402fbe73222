#include "character/player_attribute.h"
#include "engine/log.h"
#include "net/player_session.h"
#include "protocol/requests.h"
#include "ui/help/help_layer.h"
#include "ui/layer_manage.h"
#include "ui/settings/sound_play.h"
#include "ui/status_bars.h"

namespace bxxl {
namespace {

// What becomes of the status bars when a screen slides in. The compact bar brings its close button.
enum class Bars { AsTheyAre, Compact, Off, SlideAway };
enum class Leaving { Release, Keep };

// Slides a screen in over the current one.
bool slideIn(ScreenId id, Bars bars = Bars::AsTheyAre, const char* title = "") {
    LayerManage& manager = screens();
    if (manager.currentScreen() == id || !manager.obtain(id)) return false;
    Screen* leaving = manager.currentLayer();
    if (leaving != manager.built(ScreenId::MainMenu)) manager.detach(ScreenId::MainMenu);
    manager.makeCurrent(id);
    if (bars == Bars::Off) manager.hideStatusBars();
    if (bars == Bars::Compact) {
        manager.setTitle(title);
        manager.showStatusBars();
    }
    Screen* in = manager.attach(id);
    manager.moveLeft(leaving, in);
    if (bars == Bars::SlideAway && manager.isAttached(ScreenId::StatusBars)) manager.moveLeft(manager.statusBars(), in);
    return true;
}

// Slides a screen out, provided that it is on the scene and there is one to return to. Some callers return from a
// screen that may not be shown: the points bag's recharge leaves the friend list even over the business screen.
bool slideOut(ScreenId id, ScreenId backTo = ScreenId::MainMenu, Leaving leaving = Leaving::Release,
              Bars bars = Bars::AsTheyAre) {
    LayerManage& manager = screens();
    if (!manager.isAttached(id) || !manager.built(backTo)) return false;
    manager.returnTo(backTo);
    // The bars that went with the entry come back with the return.
    if (bars == Bars::SlideAway) manager.moveRight(manager.built(id), manager.attach(ScreenId::StatusBars));
    manager.moveRight(manager.built(id), manager.attach(backTo));
    if (leaving == Leaving::Release) manager.release(id);
    return true;
}

// The number by which the help screen knows its caller.
int helpFlag(ScreenId caller) {
    using enum ScreenId;
    constexpr ScreenId Callers[] = {MainMenu,        Challenge,           UnionHeroList, SpouseJoust,  BossTeamList,
                                    UnionFormations, LoveRankingLastWeek, ArenaRanking,  LocalRingList};
    const auto* found = std::ranges::find(Callers, caller);
    return found == std::end(Callers) ? -1 : static_cast<int>(found - std::begin(Callers));
}

}  // namespace

// The full bar would take the touches of the dice hall's bowl, and lie over guess-fist's points and its button for a
// new hand, so the bars go while they show; on the smithy it would cover the name and the blueprint list's tabs, so
// they slide away with home and come back with it; the screens that have no way out of their own get the compact bar
// and its close button.
// clang-format off
void LayerManage::sceneToHome() { slideIn(ScreenId::Home); }
void LayerManage::sceneToWeapon() { slideIn(ScreenId::WeaponFromHome); }
void LayerManage::sceneToBusiness() { slideIn(ScreenId::Business, Bars::SlideAway); }
void LayerManage::SceneToComposeLayer() { slideIn(ScreenId::Compose, Bars::SlideAway); }
void LayerManage::sceneToMapMenu() { slideIn(ScreenId::MapMenu); }
void LayerManage::sceneToFriend() { slideIn(ScreenId::FriendList); }
void LayerManage::sceneToBlackShop() { slideIn(ScreenId::BlackShop, Bars::Compact, "商店"); }
void LayerManage::sceneToPackage() { slideIn(ScreenId::Package, Bars::SlideAway); }
void LayerManage::sceneToDuchang() { slideIn(ScreenId::Duchang, Bars::Off); }
void LayerManage::sceneToGuessFistLayer() { slideIn(ScreenId::GuessFist, Bars::Off); }
void LayerManage::sceneToYuchi() { slideIn(ScreenId::Bathcell, Bars::Compact, "浴池"); }
void LayerManage::sceneToCouldattic() { slideIn(ScreenId::CloudAttic, Bars::Compact, "云水阁"); }
void LayerManage::sceneToGoldattic() { slideIn(ScreenId::GoldAttic, Bars::Compact, "藏金阁"); }
void LayerManage::sceneToPuppet() { slideIn(ScreenId::Puppet, Bars::Compact, "木人巷"); }
void LayerManage::sceneToLocalRingList() { slideIn(ScreenId::LocalRingList, Bars::Compact, "龙虎榜"); }
void LayerManage::sceneToSpouseJoust() { slideIn(ScreenId::SpouseJoust, Bars::Compact, "比武招亲"); }
void LayerManage::sceneToOnlineReply() { slideIn(ScreenId::OnlineReply); }
void LayerManage::sceneTogameSet() { slideIn(ScreenId::GameSet); }
void LayerManage::sceneToChinaHeartLayer() { slideIn(ScreenId::ChinaHeart); }

void LayerManage::HomeToScene() { slideOut(ScreenId::Home); }
void LayerManage::weaponToScene() { slideOut(ScreenId::WeaponFromHome, ScreenId::Home); }
void LayerManage::businessToscene() { slideOut(ScreenId::Business, ScreenId::Home, Leaving::Release, Bars::SlideAway); }
void LayerManage::ComposeLayerToScene() { slideOut(ScreenId::Compose, ScreenId::Home, Leaving::Release, Bars::SlideAway); }
void LayerManage::friendToScene() { slideOut(ScreenId::FriendList, ScreenId::MainMenu, Leaving::Keep); }
void LayerManage::ChallengeToScene() { slideOut(ScreenId::Challenge); }
void LayerManage::misstionToscene() { slideOut(ScreenId::Mission); }
void LayerManage::packageToScene() { slideOut(ScreenId::Package, ScreenId::MainMenu, Leaving::Keep, Bars::SlideAway); }
void LayerManage::blackShopToScene() { slideOut(ScreenId::BlackShop); }
void LayerManage::RechargeToBlackShop() { slideOut(ScreenId::Recharge, ScreenId::BlackShop, Leaving::Keep); }
void LayerManage::DuchangToScene() { slideOut(ScreenId::Duchang); }
void LayerManage::GuessFistLayerToscene() { slideOut(ScreenId::GuessFist); }
void LayerManage::YuchiToScene() { slideOut(ScreenId::Bathcell); }
void LayerManage::CouldatticToscene() { slideOut(ScreenId::CloudAttic); }
void LayerManage::GoldatticToscene() { slideOut(ScreenId::GoldAttic); }
void LayerManage::PuppetToScene() { slideOut(ScreenId::Puppet); }
void LayerManage::LocalRingListToscene() { slideOut(ScreenId::LocalRingList); }
void LayerManage::SpouseJoustToscene() { slideOut(ScreenId::SpouseJoust); }
void LayerManage::onlineReplyToScene() { slideOut(ScreenId::OnlineReply); }
void LayerManage::gameSetToScene() { slideOut(ScreenId::GameSet); }
void LayerManage::ChinaHeartLayerToscene() { slideOut(ScreenId::ChinaHeart); }
// clang-format on

void LayerManage::sceneToSkill() {
    if (slideIn(ScreenId::Skill, Bars::SlideAway)) send(pt_ROLE_SkillGetList_REQ{.roleId = g_Player.roleId});
}

void LayerManage::skillToScene() {
    engine::spriteFrames().removeUnused();
    slideOut(ScreenId::Skill, ScreenId::Home, Leaving::Release, Bars::SlideAway);
}

void LayerManage::mapMenuToScene() {
    if (slideOut(ScreenId::MapMenu)) SoundPlay::MainBackSoundPlay();
}

void LayerManage::sceneToChallenge() {
    if (slideIn(ScreenId::Challenge, Bars::Compact, "挑战")) send(pt_ROLE_FightGetList_REQ{.roleId = g_Player.roleId});
}

void LayerManage::missionToChallenge() {
    sceneToChallenge();
    challengeFromMission = true;
}

void LayerManage::challengeToMission() {
    if (isAttached(ScreenId::Challenge) && obtain(ScreenId::Mission)) {
        returnTo(ScreenId::Mission);
        // The mission screen comes back at the main menu's depth.
        moveRight(built(ScreenId::Challenge), attachAt(ScreenId::Mission, static_cast<int>(ScreenId::MainMenu)));
        release(ScreenId::Challenge);
    }
    challengeFromMission = false;
}

void LayerManage::sceneToUnionListLayer() {
    obtain(ScreenId::UnionHub);
    slideIn(ScreenId::UnionList);
}

void LayerManage::unionListLayerToScene() {
    if (slideOut(ScreenId::UnionList)) release(ScreenId::UnionHub);
}

void LayerManage::entryHelp(const std::string& text) {
    if (currentScreen() == ScreenId::Help) return;
    helpCaller_ = currentScreen();
    helpCallerHasBars_ = isAttached(ScreenId::StatusBars);
    release(ScreenId::Help);
    obtain<HelpLayer>(ScreenId::Help, text);
    // The text starts under the top of the screen, where the bars lie.
    slideIn(ScreenId::Help, Bars::Off);
}

void LayerManage::exitHelp() {
    engine::log("LayerManage::exitHelp layerID = %d, entryFlag = %d", layerID(), helpFlag(helpCaller_));
    if (currentScreen() != ScreenId::Help) return;
    if (helpCaller_ == ScreenId::UnionHeroList) {
        // The war list comes back, if it is still there, under the union list's id.
        if (!slideOut(ScreenId::Help, helpCaller_)) moveRight(built(ScreenId::Help), nullptr);
        returnTo(ScreenId::UnionList);
    } else {
        slideOut(ScreenId::Help, built(helpCaller_) ? helpCaller_ : ScreenId::MainMenu);
    }
    const ScreenId caller = currentScreen();
    if (helpCallerHasBars_) showStatusBars();
    if (caller == ScreenId::Challenge) send(pt_ROLE_EnterArena_REQ{.roleId = g_Player.roleId});
    // The ranking is asked for again even when it has gone meanwhile.
    if (caller == ScreenId::Challenge || helpCaller_ == ScreenId::ArenaRanking) {
        send(pt_ROLE_ArenaTop_REQ{.roleId = g_Player.roleId});
    }
}

}  // namespace bxxl
