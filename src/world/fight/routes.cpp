/*
 * Leads a fight from intro to result. initFightData() prepares the intro for an opponent,
 * sceneToFight() shows it with the result, and fightToScene() opens the popup and releases the
 * intro.
 */
#include "ui/layer_manage.h"
#include "world/fight/fight_anim_layer.h"
#include "world/fight/fight_log.h"
#include "world/fight/fight_result_popup.h"

namespace bxxl {

void LayerManage::popupFight(const FightResultData& fight) {
    openInstead<FightResultPopup>(Slot::FightResult, fight);
}

void LayerManage::initFightData(const PlayerSimpleData& opponent) {
    // One that was prepared for a fight which the server then refused would show the wrong opponent.
    if (!isAttached(ScreenId::FightAnimation)) release(ScreenId::FightAnimation);
    obtain<FightAnimLayer>(ScreenId::FightAnimation, opponent);
}

void LayerManage::sceneToFight(const FightResultData& fight) {
    auto* intro = find<FightAnimLayer>();
    if (!intro) return;
    // The data must be in place before attaching, because the intro starts its animation on
    // entering.
    intro->setFightResultData(fight);
    attach(ScreenId::FightAnimation);
}

void LayerManage::fightToScene(const FightResultData& fight) {
    popupFight(fight);
    release(ScreenId::FightAnimation);
}

void LayerManage::AddDataResult(const std::string& outcome, const std::string& gains) {
    // The cast gives null for a screen that keeps no log, and the result is dropped.
    if (auto* log = dynamic_cast<FightLog*>(currentLayer())) log->AddDataResult(outcome, gains);
}

}  // namespace bxxl
