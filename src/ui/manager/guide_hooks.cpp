/*
 * Opens and closes the newcomer guide's mask, bubble and level-up window, each in a popup slot of
 * its own, and passes guide refreshes on to screens. A refresh reaches a screen only if it is
 * already built; none is built for it. The guide step is read from g_Player, and reportGuideStep
 * sends a step to the server without changing the local one.
 */
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "protocol/requests.h"
#include "ui/boxes/skip_prompt_popup.h"
#include "ui/guide/newcomer_guide.h"
#include "ui/guide/shielding_layer.h"
#include "ui/guide/up_lvl_guide.h"
#include "ui/layer_manage.h"

namespace bxxl {

// The mask is opened even for an empty hole; only the closing of the box depends on the hole.
void LayerManage::addShieldinglayer(Rect hole) {
    // Only its own buttons close this box, and they would lie under the mask.
    if (auto* box = find<SkipPromptPopup>(); box && !hole.empty()) box->close();
    auto& mask = openInstead<ShieldingLayer>(Slot::GuideMask);
    // The rectangle is set before initPoint, on the newly opened mask.
    mask.setShieldingRect(hole);
    mask.initPoint();
}

void LayerManage::popupNewComerGuide() {
    if (popupAt(Slot::GuideBubble)) return;
    // A step without a bubble gives an empty optional and opens nothing.
    if (const auto bubble = NewcomerGuide::bubbleOf(g_Player.guideStep))
        open<NewcomerGuide>(Slot::GuideBubble, *bubble);
}

void LayerManage::popupUpLvlGuide() {
    openInstead<UpLvlGuide>(Slot::LevelUp);
}

void LayerManage::updateGuideOf(ScreenId id) {
    if (Screen* screen = built(id)) screen->UpdataGuide();
}

void LayerManage::reportGuideStep(int32_t step) {
    send(pt_ROLE_LeaderStatus_REQ{.roleId = g_Player.roleId, .step = step});
}

void LayerManage::UpdataFishingVillageGuide() {
    // The map must exist and show the first map; on another map the call does nothing.
    if (mapLayer && mapSceneId == PlayerAttribute::FirstMap) mapLayer->UpdataGuide();
}

void LayerManage::UpdataMissionGuide() {
    // Stricter than the hooks below: the mission screen must be current, not merely built.
    if (currentScreen() == ScreenId::Mission) updateGuideOf(ScreenId::Mission);
}

// clang-format off
void LayerManage::removeShieldinglayer() { closeSlot(Slot::GuideMask); }
void LayerManage::closeNewComerGuide() { closeSlot(Slot::GuideBubble); }
void LayerManage::closeUpLvlGuide() { closeSlot(Slot::LevelUp); }

void LayerManage::UpdataSkillLayerGuide() { updateGuideOf(ScreenId::Skill); }
void LayerManage::UpdataBusinessLayerGuide() { updateGuideOf(ScreenId::Business); }
void LayerManage::UpdataChallengeLayerGuide() { updateGuideOf(ScreenId::Challenge); }
void LayerManage::UpdataPackageGuide() { updateGuideOf(ScreenId::Package); }
void LayerManage::UpdataFriendInfoLayerGuide() { updateGuideOf(ScreenId::FriendInfo); }
// clang-format on

}  // namespace bxxl
