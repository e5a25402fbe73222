/*
 * Passes union data from the network on to the chat screen, if there is one, and new lines to the
 * chat's store in any case.
 */
#include "ui/layer_manage.h"
#include "union/chat/union_chat_info_layer.h"
#include "union/chat/union_chat_layer.h"

namespace bxxl {

void LayerManage::UpdateUnionChat(const UnionDetailData& detail, const UnionMemberData& own) {
    auto* chat = find<UnionChatLayer>();
    if (!chat) return;
    // The detail must be kept first, because init2() builds from the kept copy and does nothing
    // without one.
    chat->manageNetData(detail, own);
    chat->init2();
}

void LayerManage::updateUnionBullet(const UnionDetailData& detail) {
    if (auto* chat = dynamic_cast<UnionChatLayer*>(currentLayer())) chat->showGroupBullet(detail);
}

void LayerManage::addUnionChatLine(const UnionChatData& line) {
    UnionChatInfoLayer::updateChatInfoLayer2(line);
}

}  // namespace bxxl
