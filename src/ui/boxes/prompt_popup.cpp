/*
 * Shows a message either centred or in a scrolling panel, and on closing may lead to another
 * screen. The mode given at construction decides the layout, whether a touch inside closes the
 * box, and what follows the closing.
 */
#include "ui/boxes/prompt_popup.h"

#include "ui/widgets/freshman_help_msg_layer.h"

namespace bxxl {
namespace {

constexpr float ScrollingLabelWidth = 350;
constexpr int ScrollingPanelDepth = 50;

}  // namespace

PromptPopup::PromptPopup(std::string text, PromptMode mode) : text_(std::move(text)), mode_(mode) {}

void PromptPopup::init() {
    const auto picture = addBox("Common/popup_bg_s.png");
    const Rect frame = box();
    if (mode_ == PromptMode::Scrolling) {
        // The viewport stands in 30 on the left, 20 on the right, and 10 at the top and bottom.
        const Rect viewport{frame.x + 30, frame.y + 10, frame.width - 50, frame.height - 20};
        addChild(engine::make<FreshmanHelpMsgLayer>(viewport, text_, 20, Colors::White, ScrollingLabelWidth),
                 ScrollingPanelDepth);
        return;
    }
    const Size face = picture->size();
    addLabel(text_, ScreenCenter,
             {.size = 24,
              .color = Parchment,
              .box = {face.width * 2 / 3, face.height - 100},
              .align = Align::Center,
              .z = 1});
}

void PromptPopup::onTouchInside() {
    // A scrolling text must bear touches without closing, so there only a touch outside ends it.
    if (mode_ != PromptMode::Scrolling) onTouchOutside();
}

void PromptPopup::onTouchOutside() {
    close();
    switch (mode_) {
        case PromptMode::ExitToLogin: screens().exitToLogin(); break;
        case PromptMode::OpenBossFight: screens().popupBossFight(); break;
        // Leaving the fight also leads back to the team list, so this case runs on into the next.
        case PromptMode::LeaveBossFight: screens().closeBossFight(); [[fallthrough]];
        case PromptMode::LeaveBossTeam: screens().BossMemberListToBossTeamList(); break;
        default: break;
    }
}

}  // namespace bxxl
