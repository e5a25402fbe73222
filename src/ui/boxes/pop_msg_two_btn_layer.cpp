/*
 * Shows a message over two captioned buttons and reports the chosen one through a callback. Both
 * buttons end in choose(), while the inherited dismissal bypasses it and so reports nothing.
 */
#include "ui/boxes/pop_msg_two_btn_layer.h"

namespace bxxl {

// An empty caption falls back to the standard one, so callers may leave out either or both.
PopMsgTwoBtnLayer::PopMsgTwoBtnLayer(std::function<void(int)> onChoice, std::string message, std::string caption1,
                                     std::string caption2)
    : onChoice_(std::move(onChoice)),
      message_(std::move(message)),
      caption1_(caption1.empty() ? "确定" : std::move(caption1)),
      caption2_(caption2.empty() ? "返回" : std::move(caption2)) {}

void PopMsgTwoBtnLayer::init() {
    addBox("Common/popup_bg_s.png", ScreenCenter, {.stretch = {400, 240}});
    addLabel(message_, {480, 370}, {.size = 24, .box = {300, 100}, .align = Align::Center, .z = 1});
    const std::tuple<Point, const std::string&, Callback> buttons[] = {
        {{380, 270}, caption1_, [this] { menuBtn1CallBack(); }},
        {{580, 270}, caption2_, [this] { menuBtn2CallBack(); }}};
    for (const auto& [at, caption, onTap] : buttons) {
        addButton(Pictures::standard(), at, onTap, {.scale = 0.8f, .z = 3});
        addCaption(caption, at);
    }
}

void PopMsgTwoBtnLayer::choose(int button) {
    // The box closes before the choice is reported, and an empty callback is skipped.
    close();
    if (onChoice_) onChoice_(button);
}

}  // namespace bxxl
