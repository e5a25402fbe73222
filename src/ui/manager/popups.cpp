/*
 * Opens and closes the popups that lie over the screens, with a Slot naming the place that a popup
 * takes. Prompts, descriptions and menus go in through open, openInstead, place or openFromTable,
 * and the close methods empty a slot through closeSlot. Some popups share a slot, so closing it
 * takes whichever of them is there. The loading overlay is looked up by its type instead, gets its
 * two callbacks once it is open, and is dismissed with the outcome.
 */
#include "ui/boxes/description_popups.h"
#include "ui/boxes/loading_layer.h"
#include "ui/boxes/pop_msg_two_btn_layer.h"
#include "ui/boxes/prompt_popup.h"
#include "ui/boxes/skip_prompt_popup.h"
#include "ui/layer_manage.h"

namespace bxxl {

void LayerManage::popupPrompt(const std::string& text, PromptMode mode) {
    // The way back to the title screen must not be lost to a later notice.
    const auto* shown = find<PromptPopup>();
    // A second ExitToLogin request passes this check and goes on to openInstead; a request of
    // another mode is dropped, and its text with it.
    if (shown && shown->mode() == PromptMode::ExitToLogin && mode != PromptMode::ExitToLogin) return;
    if (mode == PromptMode::ExitToLogin) {
        // They lie above the prompt and would keep its touch from it.
        disMissLoading(false);
        removeShieldinglayer();
    }
    openInstead<PromptPopup>(Slot::Prompt, text, mode);
}

void LayerManage::popupInAppPurchase(const std::string& text) {
    // Gives way to whatever holds the prompt slot, where popupPrompt holds back just for the way
    // to the title screen.
    if (!popupAt(Slot::Prompt)) popupPrompt(text);
}

void LayerManage::popMsgTwoBtn(std::function<void(int)> onChoice, const std::string& text, const std::string& caption1,
                               const std::string& caption2) {
    openInstead<PopMsgTwoBtnLayer>(Slot::TwoButtons, std::move(onChoice), text, caption1, caption2);
}

void LayerManage::SkipPromptPopupShow(Shortage kind, ScreenId caller) {
    open<SkipPromptPopup>(Slot::Shared, SkipPromptPopup::adviceFor(kind), caller);
}

void LayerManage::SkipPromptPopupShow(const std::string& title, const std::string& tip, const std::vector<Jump>& jumps,
                                      ScreenId caller) {
    open<SkipPromptPopup>(Slot::Shared, SkipPromptPopup::Advice{title, tip, jumps}, caller);
}

void LayerManage::popupPointDesc(int kind) {
    open<PointDescPopup>(Slot::Description, kind);
}

// Shares its slot with popupPointDesc, so closePointDesc and closeMapDesc do the same work.
void LayerManage::popupMapDesc(const std::string& text, int number) {
    open<MapDescPopup>(Slot::Description, text, number);
}

void LayerManage::RechargePopup(std::shared_ptr<Screen> popup) {
    // The slot is emptied before the null check, so a null popup closes what is there, a
    // SkipPromptPopup included, and puts nothing in its place.
    closePopup();
    if (popup) place(Slot::Shared, std::move(popup));
}

void LayerManage::popupBossFight() {
    openFromTable(Slot::BossFight);
}

void LayerManage::popupPoints() {
    if (!popupAt(Slot::Points)) openFromTable(Slot::Points);
}

void LayerManage::showDuChangMenu() {
    closeSlot(Slot::DuChangMenu);
    openFromTable(Slot::DuChangMenu);
}

void LayerManage::popupGodLayer() {
    if (!popupAt(Slot::God)) openFromTable(Slot::God);
}

// clang-format off
void LayerManage::closePrompt() { closeSlot(Slot::Prompt); }
void LayerManage::closePointDesc() { closeSlot(Slot::Description); }
void LayerManage::closeMapDesc() { closeSlot(Slot::Description); }
void LayerManage::closeBossFight() { closeSlot(Slot::BossFight); }
void LayerManage::closeDaliyMission() { closeSlot(Slot::DailyMission); }
void LayerManage::closePopup() { closeSlot(Slot::Shared); }
// clang-format on

void LayerManage::closePopupById(Slot slot) {
    closeSlot(slot);
    // The player info screen is refreshed when the points popup goes, after the slot is emptied.
    // If that screen has not been built there is nothing to refresh, and it is not made for the
    // purpose.
    Screen* info = slot == Slot::Points ? built(ScreenId::PlayerInfo) : nullptr;
    if (info) info->updateData();
}

void LayerManage::showLoading(Callback onSuccess, Callback onFailure) {
    auto& overlay = openInstead<LoadingLayer>(Slot::Loading);
    overlay.setCallBack_success(std::move(onSuccess));
    overlay.setCallBack_fail(std::move(onFailure));
}

void LayerManage::disMissLoading(bool success) {
    if (auto* overlay = find<LoadingLayer>()) overlay->dismiss(success);
}

void LayerManage::disMissLoading(bool success, bool failure) {
    if (auto* overlay = find<LoadingLayer>()) overlay->dismiss2(success, failure);
}

void LayerManage::showSwitchLoading() {
    open<CSwitchLoadScene>(Slot::Preloader);
}

}  // namespace bxxl
