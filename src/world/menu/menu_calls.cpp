/*
 * Carries out button presses by having the layer manager switch, stack or pop up screens, by
 * sending the server a request for the player's role, or by both. Nothing is stored here: the
 * player, the session and the layer manager are shared globals that the functions read and act on.
 * Requests are only sent, and their answers are taken elsewhere. A press that is also a step of
 * the beginner's guide reports that step before the screen changes.
 */
#include "world/menu/menu_calls.h"

#include "character/player_attribute.h"
#include "engine/utf8.h"
#include "net/player_session.h"
#include "platform/channels.h"
#include "ui/layer_manage.h"
#include "world/guide_steps.h"

namespace bxxl::menu {
namespace {

constexpr int32_t LastBeginnerStage = 9;
constexpr int32_t UnionsPerPage = 20;
constexpr size_t LongestOfferWallText = 19;  // bytes

}  // namespace

// The last stage counts as well: stage 9 is still a beginner's, stage 10 is not.
bool isBeginner() {
    return g_Player.guideStage <= LastBeginnerStage;
}

// clang-format off
void menuMessageCallBack() { screens().sceneToMessage(); }
void menuZuduiCallBack() { screens().switchFromMainMenu(ScreenId::BossTeamList, "组队"); }
void menuDaShiJianCallBack() { screens().switchFromMainMenu(ScreenId::DaShiJian, "大事件"); }
void menuSystemCallBack() { screens().sceneToSet(); }
void menuPaiHangBangCallBack() { screens().switchFromMainMenu(ScreenId::HeroList, "排行榜"); }

void menuEnterUserFeedback() { screens().sceneToOnlineReply(); }
void menuGameSetCallback() { screens().sceneTogameSet(); }
void menuInfoCallback() { screens().sceneToHome(); }
void menuBusinessCallback() { screens().sceneToBusiness(); }
void menuSkillCallBack() { screens().sceneToSkill(); }
void menuOwnWeaponCallBack() { screens().sceneToWeapon(); }
void menuMapMenuCallBack() { screens().sceneToMapMenu(); }
void menuChinaHeartCallBack() { screens().sceneToChinaHeartLayer(); }
void menuMarryListCallBack() { screens().SwitchLayerWithId(ScreenId::MainMenu, ScreenId::LoveRanking); }
void menuWelcomeGodCallBack() { screens().popupGodLayer(); }
void menuRoulletteCallBack() { screens().getRouletteList(); }
void menuGetRewardCallBack() { send(pt_ROLE_GetChargeHor_REQ{.roleId = g_Player.roleId}); }
// clang-format on

// The friend list lies over whatever holds the bar, and always leads back to the main menu.
void menuXiaYouCallBack() {
    // Without the screen nothing below may run, since the next line uses the built screen
    // directly.
    if (!screens().obtain(ScreenId::FriendList)) return;
    screens().built(ScreenId::FriendList)->setSuperLayerId(ScreenId::MainMenu);
    screens().makeCurrent(ScreenId::FriendList);
    screens().attach(ScreenId::FriendList);
    screens().requestFriendListOnce();
}

void menuZhuangBeiCallBack() {
    passGuideStep(GuideStep::OpenEquipment);
    screens().switchFromMainMenu(ScreenId::Weapon, "装备");
}

void menuPackageCallBack() {
    passGuideStep(GuideStep::OpenPackage);
    screens().switchFromMainMenu(ScreenId::Package, "背包");
}

void menuBlackShopCallBack() {
    // The step must be passed before the switch, but the shop's guide can only be refreshed after
    // it, so the result is kept in between.
    const bool guided = passGuideStep(GuideStep::OpenShop);
    screens().switchFromMainMenu(ScreenId::BlackShop, "商店");
    if (guided) screens().updateGuideOf(ScreenId::BlackShop);
}

void menuGetReward2CallBack() {
    if (passGuideStep(GuideStep::OpenRewards)) screens().UpdataFishingVillageGuide();
    // A popup already in the slot is left as it is, so a second press does not open another.
    if (!screens().popupAt(Slot::Rewards)) screens().openFromTable(Slot::Rewards);
}

void menuWuLinCallBack() {
    send(pt_ROLE_GetArena_REQ{.roleId = g_Player.roleId});
    screens().showLoading();
}

void menuBangZhanCallBack() {
    screens().switchFromMainMenu(ScreenId::UnionHeroList, "帮战");
    send(pt_GroupWar_GetDetail_REQ{.roleId = g_Player.roleId});
}

void menuVIPhome() {
    // The prompt needs VIP data that says level 0. While the session holds no such data, the page
    // opens and the request below fetches it.
    if (session().vip && session().vip->vipLevel < 1) {
        return screens().SkipPromptPopupShow("您还不是VIP哦", "消耗500元宝您将成为VIP1玩家", {Jump::Shop, Jump::Close},
                                             ScreenId::MainMenu);
    }
    screens().SwitchLayerWithId(ScreenId::MainMenu, ScreenId::Vip);
    screens().showLoading();
    send(pt_ROLE_GetRoleVip_REQ{.roleId = g_Player.roleId});
}

void menuEnterCommplatform() {
    if (getChannelId() == ChannelId::PayByServer) {
        pay({}, {}, 0, 0, 1, std::to_string(session().serverId));
    } else {
        enter();
    }
}

void menuTapJoyCallBack() {
    // The limit counts bytes, not characters. A Chinese character takes three bytes in UTF-8, so
    // six of them (18 bytes) fit and a seventh does not.
    const auto cut = [](const std::string& text) { return std::string(engine::cutUtf8(text, LongestOfferWallText)); };
    OpenTapjoy(cut(fmt::format("{}_{}", g_Player.roleId, session().serverId)), cut(session().loginTexts[2]));
}

void menuBonusMissionCallBack() {
    // Past the beginner's stages the press does nothing.
    if (isBeginner()) screens().SwitchLayerWithId(ScreenId::MainMenu, ScreenId::NewGuide);
}

void menuFriendCallBack() {
    screens().sceneToFriend();
    screens().requestFriendListOnce();
}

void menuUnionCallBack() {
    // A player who has got no further than the first map sees only the prompt, and neither request
    // is sent.
    if (g_Player.mapProgress <= PlayerAttribute::FirstMap) return screens().popupPrompt("在下一幅地图扬州开启");
    screens().sceneToUnionListLayer();
    // Asks for the first page only, 20 unions from position 0.
    send(pt_Group_GetAll_REQ{.roleId = g_Player.roleId, .start = 0, .count = UnionsPerPage});
    send(pt_GroupWar_GetConfig_REQ{.roleId = g_Player.roleId});
}

}  // namespace bxxl::menu
