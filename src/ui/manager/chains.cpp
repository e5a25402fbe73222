/*
 * Moves between screens, in three families. The screens entered through enterFromCaller remember
 * which screen was current, and returnToCaller reads that id back, so one screen can be opened
 * from many places. The map menu and most union moves name both ends themselves and keep no
 * record. The last family is shown and hidden through showOverMap and hideOverMap.
 */
#include "ui/layer_manage.h"

namespace bxxl {

// Opening the screen that is already current changes nothing; otherwise it would be recorded as
// its own caller and its return would lead back to itself. When obtain fails, the result is
// whatever built gives, so callers must be ready for null.
Screen* LayerManage::enterFromCaller(ScreenId id) {
    if (currentScreen() == id || !obtain(id)) return built(id);
    // The caller is noted before the replace, while currentScreen() still names it. Opened from
    // Mission, HeroList stores Mission, and HeroListToScene later leaves to Mission.
    built(id)->setSuperLayerId(currentScreen());
    return replace(currentScreen(), id);
}

void LayerManage::returnToCaller(ScreenId id) {
    if (!isAttached(id)) return;
    const ScreenId caller = built(id)->superLayerId();
    // Only a return to a player's detail needs more than the leave: that screen then gets its
    // delete flag set, once the leave is done.
    Screen* detail = caller == ScreenId::FriendInfo ? built(caller) : nullptr;
    leave(id, caller);
    if (detail) detail->setDeleteData(true);
}

// clang-format off
void LayerManage::sceneToHeroList() { enterFromCaller(ScreenId::HeroList); }
void LayerManage::HeroListToScene() { returnToCaller(ScreenId::HeroList); }
void LayerManage::sceneToUnionFight() { enterFromCaller(ScreenId::UnionFight); }
void LayerManage::UnionFightToScene() { returnToCaller(ScreenId::UnionFight); }
void LayerManage::GiveWeaponToScene() { returnToCaller(ScreenId::GiveWeapon); }
void LayerManage::DaiLianToScene() { returnToCaller(ScreenId::DaiLian); }
void LayerManage::sceneToDaiLianRecord() { enterFromCaller(ScreenId::DaiLianRecord); }
void LayerManage::DaiLianRecordToScene() { returnToCaller(ScreenId::DaiLianRecord); }

// Starts from whichever screen is current, yet the way back is fixed to MapMenu.
void LayerManage::mapMenuToCopyFight() { replace(currentScreen(), ScreenId::CopyFight); }
void LayerManage::CopyFightTomapMenu() { leave(ScreenId::CopyFight, ScreenId::MapMenu); }
void LayerManage::RecruitCopyFightTomapMenu() { leave(ScreenId::RecruitCopyFight, ScreenId::MapMenu); }
void LayerManage::mapMenuToBossFightList() { replace(ScreenId::MapMenu, ScreenId::BossList); }
void LayerManage::BossFightListTomapMenu() { leave(ScreenId::BossList, ScreenId::MapMenu); }

void LayerManage::unionListToUnionManage() { replace(ScreenId::UnionList, ScreenId::UnionHub); }
void LayerManage::SceneToUnionDynamic() { replace(ScreenId::UnionHub, ScreenId::UnionNews); }
void LayerManage::UnionDynamicToScene() { leave(ScreenId::UnionNews, ScreenId::UnionHub); }
void LayerManage::SceneToUnionChat() { replace(ScreenId::UnionHub, ScreenId::UnionChat); }
void LayerManage::UnionChatToScene() { leave(ScreenId::UnionChat, ScreenId::UnionHub); }
void LayerManage::MessageToUnionChat() { replace(ScreenId::Message, ScreenId::UnionChat); }
void LayerManage::UnionChatToMessage() { leave(ScreenId::UnionChat, ScreenId::Message); }

void LayerManage::sceneToUnion() { showOverMap(ScreenId::UnionChooser); }
void LayerManage::popUnionCreatLayer() { showOverMap(ScreenId::UnionCreator); }
void LayerManage::sceneToHit() { showOverMap(ScreenId::Hit); }
void LayerManage::HitToScene() { hideOverMap(ScreenId::Hit); }
void LayerManage::sceneToSet() { showOverMap(ScreenId::GameSet); }
void LayerManage::SetToScene() { hideOverMap(ScreenId::GameSet); }
// clang-format on

void LayerManage::BossTeamListToBossFightList() {
    // A call that comes while another screen is current is ignored.
    if (currentScreen() == ScreenId::BossTeamList) leave(ScreenId::BossTeamList, ScreenId::BossList);
}

void LayerManage::BossMemberListToBossTeamList() {
    if (!built(ScreenId::BossMemberList)) return;
    release(ScreenId::BossMemberList);
    // The team list is only redrawn here, and only if it is built; the current screen id is not
    // touched by this method.
    if (Screen* teams = built(ScreenId::BossTeamList)) teams->updateData();
}

void LayerManage::unionManageToUnionList() {
    // Without a built union list there is nothing to go back to, so the hub stays.
    if (built(ScreenId::UnionList)) replace(ScreenId::UnionHub, ScreenId::UnionList);
}

void LayerManage::closeUnionCreatLayer() {
    hideOverMap(ScreenId::UnionCreator);
}

void LayerManage::unionToScene() {
    closeUnionCreatLayer();
    hideOverMap(ScreenId::UnionChooser);
}

}  // namespace bxxl
