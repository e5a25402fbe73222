#include "social/player_fights/fight_button.h"

#include "ui/boxes/loading_layer.h"

namespace bxxl {
namespace {

constexpr const char* LitPicture = "Friend/button_fight.png";
constexpr const char* GreyPicture = "Friend/button_fight_BW.png";
constexpr float WaitMarkTurnSeconds = 3.2f;

}  // namespace

FightButton::FightButton(Callback onTap, bool waitMarkAtFirst)
    : button_(addButton(GreyPicture, {0, 0}, std::move(onTap))), waitMark_(addGroup()) {
    button_->setVisible(false);
    waitMark_->setScale(0.5f);
    waitMark_->setVisible(waitMarkAtFirst);
}

void FightButton::show(const FightChance& chance) {
    const char* picture = chance.isOpen() ? LitPicture : GreyPicture;
    if (button_->pictures().normal != picture) button_->setPictures(Pictures(picture));
    if (button_->isVisible() == chance.checked) return;
    button_->setVisible(chance.checked);
    waitMark_->setVisible(!chance.checked);
    showWaitMark();
}

// Leaving the scene has stopped the mark's turning.
void FightButton::onEnter() {
    showWaitMark();
}

void FightButton::showWaitMark() {
    waitMark_->removeAllChildren();
    if (waitMark_->isVisible()) waitMark_->addChild(makeSpinner(WaitMarkTurnSeconds));
}

}  // namespace bxxl
