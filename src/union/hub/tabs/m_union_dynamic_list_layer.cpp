#include "union/hub/tabs/m_union_dynamic_list_layer.h"

#include "union/news/union_message_data.h"

namespace bxxl {

mUnionDynamicListLayer::mUnionDynamicListLayer() : KeyedList({382, 34, 499, 450}, 100) {}

void mUnionDynamicListLayer::setData(const UnionMessageData& message) {
    View* line = addRowFor(message.messageId);
    if (!line) return;
    // The rows hang from the window's top, which stands a little above the first row's top.
    View& row = *line->addGroup({-1, 6});
    const float width = row.addPicture("arena/head_bg.png", {0, 0}, {.anchor = Anchor::BottomLeft})->size().width;
    row.addLabel(message.senderName, {90, 63}, {.size = 24, .anchor = Anchor::Left});
    row.addLabel(message.time, {width - 5, 63}, {.size = 18, .anchor = Anchor::Right});
    row.addLabel(message.text, {90, 25}, {.anchor = Anchor::Left});
}

}  // namespace bxxl
