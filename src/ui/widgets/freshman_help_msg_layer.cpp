/*
 * Shows one wrapped label in a scrolling list, with the list's height set from the label instead
 * of from rows.
 */
#include "ui/widgets/freshman_help_msg_layer.h"

#include "engine/utf8.h"

namespace bxxl {
namespace {

constexpr size_t LongestText = 1499;  // bytes
constexpr float Indent = 20;

}  // namespace

FreshmanHelpMsgLayer::FreshmanHelpMsgLayer(Rect viewport, const std::string& text, float fontSize, Color color,
                                           float labelWidth)
    : MyRectLayer(viewport) {
    if (labelWidth <= 0) labelWidth = viewport.width - Indent;
    label_ = content().addLabel({}, {Indent, 0},
                                {.size = fontSize, .color = color, .anchor = Anchor::TopLeft, .box = {labelWidth, 0}});
    updateInfo(text);
}

void FreshmanHelpMsgLayer::updateInfo(const std::string& text) {
    label_->setText(engine::cutUtf8(text, LongestText));
    // Going to the top first leaves SetTotalHeight nothing to spring back from, so the new text
    // stands in place at once.
    scrollTo(0);
    // The 60 leaves room below the last line.
    SetTotalHeight(label_->size().height + 60);
}

}  // namespace bxxl
