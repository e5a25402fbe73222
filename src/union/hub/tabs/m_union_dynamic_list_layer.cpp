#include "union/hub/tabs/m_union_dynamic_list_layer.h"

#include "union/news/union_message_data.h"

namespace bxxl {

mUnionDynamicListLayer::mUnionDynamicListLayer() : KeyedList({382, 34, 499, 450}, 100) {}

void mUnionDynamicListLayer::setData(const UnionMessageData& message) {
    View* row = addRowFor(message.messageId);
    if (!row) return;
    row->addPicture("arena/head_bg.png", {0, 0}, {.anchor = Anchor::BottomLeft});
    row->addLabel(message.senderName, {90, 65}, {.size = 24, .anchor = Anchor::Left, .maxWidth = 210});
    row->addLabel(message.time, {480, 65}, {.size = 18, .anchor = Anchor::Right, .maxWidth = 170});
    row->addLabel(message.text, {90, 28}, {.anchor = Anchor::Left, .maxWidth = 390});
}

}  // namespace bxxl
