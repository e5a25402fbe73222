#include "union/chat/union_send_chat_layer.h"

#include "union/own_union.h"

namespace bxxl {

void UnionSendChatLayer::sendLine(const std::string& text) {
    kind_ == Kind::Notice ? sendForOwnUnion<pt_Group_SetNotice_REQ>(text)
                          : sendForOwnUnion<pt_Group_GroupChat_REQ>(text);
}

}  // namespace bxxl
