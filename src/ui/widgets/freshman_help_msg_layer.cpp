#include "ui/widgets/freshman_help_msg_layer.h"

#include "engine/utf8.h"

namespace bxxl {
namespace {

constexpr size_t LongestText = 2047;  // bytes
constexpr Point Margin{20, 10};

}  // namespace

FreshmanHelpMsgLayer::FreshmanHelpMsgLayer(Rect viewport, const std::string& text, float fontSize, Color color)
    : MyRectLayer(viewport) {
    label_ = content().addLabel(
        {}, {Margin.x, -Margin.y},
        {.size = fontSize, .color = color, .anchor = Anchor::TopLeft, .box = {viewport.width - 2 * Margin.x, 0}});
    updateInfo(text);
}

void FreshmanHelpMsgLayer::updateInfo(const std::string& text) {
    label_->setText(engine::cutUtf8(text, LongestText));
    scrollTo(0);
    SetTotalHeight(label_->size().height + 2 * Margin.y);
}

}  // namespace bxxl
