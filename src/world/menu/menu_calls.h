#pragma once

// Where the buttons of the main menu bar lead.
namespace bxxl::menu {

void menuMessageCallBack();
void menuZuduiCallBack();
void menuDaShiJianCallBack();
void menuZhuangBeiCallBack();
void menuPackageCallBack();
void menuXiaYouCallBack();
void menuBlackShopCallBack();
void menuSystemCallBack();
void menuPaiHangBangCallBack();
void menuGetReward2CallBack();
void menuWuLinCallBack();
void menuBangZhanCallBack();
void menuVIPhome();

// The bar has no buttons for these at present.
void menuEnterCommplatform();
void menuEnterUserFeedback();
void menuGameSetCallback();
void menuInfoCallback();
void menuBusinessCallback();
void menuSkillCallBack();
void menuOwnWeaponCallBack();
void menuMapMenuCallBack();
void menuChinaHeartCallBack();
void menuMarryListCallBack();
void menuWelcomeGodCallBack();
void menuTapJoyCallBack();
void menuBonusMissionCallBack();
void menuRoulletteCallBack();
void menuFriendCallBack();
void menuGetRewardCallBack();
void menuUnionCallBack();

// Whether the player is still among the beginner's tasks.
bool isBeginner();

}  // namespace bxxl::menu
