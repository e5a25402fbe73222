#pragma once

#include <vector>

#include "protocol/chat_records.h"

namespace bxxl {

// The tabs of the message centre.
namespace MessageTab {
inline constexpr size_t RoleMessages = 0, Private = 1, World = 2, Union = 3, Gm = 4, Count = 5;
}  // namespace MessageTab

// What the player has been told since the login, oldest first.
struct MessageStores {
    std::vector<RoleMessageData> roleMessages;
    std::vector<RoleChatData> privateLines;
    std::vector<GlobalChatData> worldLines;
    onlineHelp question;
};

}  // namespace bxxl
