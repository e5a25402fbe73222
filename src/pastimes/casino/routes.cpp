/*
 * Passes casino calls on to the layers that handle them. Bets go to the hall if one is found, and
 * the guess-fist popups and the menu are opened or closed by slot.
 */
#include "pastimes/casino/casino_popups.h"
#include "pastimes/casino/duchang_layer.h"
#include "pastimes/casino/guess_fist_result_popup.h"
#include "ui/layer_manage.h"

namespace bxxl {

// With no hall found the roll is dropped here, not kept for one opened later.
void LayerManage::changToBet(const BetData& roll) {
    if (auto* hall = find<DuchangLayer>()) hall->showWin(roll);
}

void LayerManage::RemoveBetData() {
    if (auto* hall = find<DuchangLayer>()) hall->removeData();
}

void LayerManage::popupGuessFist(const GuessFistResultData& result) {
    open<GuessFistResultPopup>(Slot::GuessFistResult, result);
}

void LayerManage::showGuessFistHelp() {
    openInstead<GuessFistHelpLayer>(Slot::GuessFistHelp);
}

// clang-format off
void LayerManage::closeGuessFist() { closeSlot(Slot::GuessFistResult); }
void LayerManage::closeGuessFistHelp() { closeSlot(Slot::GuessFistHelp); }
void LayerManage::closeDuChangMenu() { closeSlot(Slot::DuChangMenu); }
// clang-format on

}  // namespace bxxl
