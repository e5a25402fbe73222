#include "ui/boxes/prompt_popup.h"

#include "ui/widgets/freshman_help_msg_layer.h"

namespace bxxl {

PromptPopup::PromptPopup(std::string text, PromptMode mode) : text_(std::move(text)), mode_(mode) {}

void PromptPopup::init() {
    const auto picture = addBox("Common/popup_bg_s.png");
    if (mode_ == PromptMode::Scrolling) {
        add<FreshmanHelpMsgLayer>(Rect::around(ScreenCenter, {box().width - 30, box().height - 40}), text_);
        return;
    }
    const auto label = addLabel(text_, ScreenCenter,
                                {.size = 24, .color = Parchment, .box = {box().width - 70, 0}, .align = Align::Center});
    // The box grows with a long text rather than cut it.
    stretchTo(*picture, {box().width, std::clamp(label->size().height + 70, box().height, ScreenSize.height)});
}

void PromptPopup::onTouchInside() {
    if (mode_ != PromptMode::Scrolling) onTouchOutside();
}

void PromptPopup::onTouchOutside() {
    close();
    switch (mode_) {
        case PromptMode::ExitToLogin: screens().exitToLogin(); break;
        case PromptMode::OpenBossFight: screens().popupBossFight(); break;
        case PromptMode::LeaveBossFight: screens().closeBossFight(); [[fallthrough]];
        case PromptMode::LeaveBossTeam: screens().BossMemberListToBossTeamList(); break;
        default: break;
    }
}

}  // namespace bxxl
