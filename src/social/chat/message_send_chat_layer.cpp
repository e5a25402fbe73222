#include "social/chat/message_send_chat_layer.h"

#include <fmt/printf.h>

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "protocol/social_requests.h"

namespace bxxl {

void MessageSendChatLayer::init() {
    constexpr int32_t Horn = 16;
    LineInputPopup::init();
    const RoleItemData_NET* horns = lookUp(session().items, Horn);
    addLabel(fmt::sprintf("需消耗一个喇叭(当前可用x%d)", horns ? horns->count : 0), {ScreenCenter.x, 533},
             {.size = 18, .color = Parchment});
}

void MessageSendChatLayer::sendLine(const std::string& text) {
    send(pt_ROLE_ChatGlobal_REQ{.roleId = g_Player.roleId, .text = text});
}

}  // namespace bxxl
