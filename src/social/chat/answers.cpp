/*
 * Decodes the chat answers, hands their records on through screens(), and keeps the unread counts
 * of the message centre's tabs. The answers with whole lists carry the unread count behind the
 * records, so the list has to be read first; private, world and union pushes count one line each.
 * The fields must be read in the order in which the stream holds them.
 */
#include <algorithm>

#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "protocol/union_chat_data.h"
#include "social/chat/message_broad_layer.h"
#include "social/chat/message_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr size_t MostKept = 50;  // of a list of role messages or world lines

// Without a message centre the count is dropped.
void countUnread(size_t tab, int32_t count) {
    if (auto* centre = MessageLayer::getInterface()) centre->addChatCount(tab, count);
}

// The player's own line comes with the partner as its receiver.
RoleChatData turnedRound(RoleChatData line) {
    // Sender 7 with partner 9 becomes 9 with partner 7. The line is taken by value, so the
    // caller's record stays unchanged.
    std::swap(line.playerId, line.partnerId);
    return line;
}

}  // namespace

void pt_ROLE_GetMessage_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::Never, Failure::Negative)) return;
    const auto messages = readList<RoleMessageData>(in);
    // Of 70 messages, indexes 20 to 69 pass on, in their order. The min is needed because last()
    // must not be asked for more than the span holds.
    for (const auto& message : std::span(messages).last(std::min(messages.size(), MostKept))) {
        screens().updateMessageChat(message);
    }
    countUnread(MessageTab::RoleMessages, read<int32_t>(in));
    // This sets the count just added back to zero and reports the tab as looked at.
    if (auto* centre = MessageLayer::getInterface()) centre->initstatemessage();
}

void pt_ROLE_GetRoleChat_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::Never, Failure::Negative)) return;
    for (const RoleChatData& line : readList<RoleChatData>(in)) {
        screens().updateRoleChat(line.direction == RoleChatData::FromPlayer ? turnedRound(line) : line,
                                 ChatTarget::MessageCentre);
    }
    countUnread(MessageTab::Private, read<int32_t>(in));
}

// This list comes newest first.
void pt_ROLE_GetGlobalChat_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::Never, Failure::Negative)) return;
    const auto lines = readList<GlobalChatData>(in);
    // Counts down so that the oldest of the kept lines goes in first: of 70 lines, index 49 comes
    // first and index 0, the newest, last.
    for (size_t i = std::min(lines.size(), MostKept); i > 0; --i) screens().updateGlobalChat(lines[i - 1]);
    countUnread(MessageTab::World, read<int32_t>(in));
}

void pt_ROLE_ChatGlobal_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::Always, Failure::Negative)) return;
    // The record has to be read even though it is not used, because the horns follow it in the
    // stream.
    read<GlobalChatData>(in);  // it comes again as a push
    const auto horns = read<RoleItemData_NET>(in);
    screens().addItemToPackage(horns.itemId, horns.count);
}

void pt_ROLE_Chat_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::Never, Failure::Negative)) return;
    screens().updateRoleChat(turnedRound(read<RoleChatData>(in)), ChatTarget::Whisper);
}

void pt_ROLE_RoleChat_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::Never, Failure::Negative)) return;
    // The count goes up before the line is passed on, since the centre draws the badge, or clears
    // the count of the tab in view, when it stores a line.
    countUnread(MessageTab::Private, 1);
    screens().updateRoleChat(read<RoleChatData>(in), ChatTarget::MessageCentre);
}

void pt_ROLE_GlobalChat_RESP_handler::handler(CInputStream in, PlayerSession*) {
    auto* ticker = screens().find<MessageBroadLayer>();
    // The status is read first in any case. After that the line is dropped unless both the ticker
    // and the centre exist.
    if (failed(in, Prompt::Never, Failure::Negative) || !ticker || !MessageLayer::getInterface()) return;
    const auto line = read<GlobalChatData>(in);
    countUnread(MessageTab::World, 1);
    screens().updateGlobalChat(line);
    ticker->addWorldBroad(line);
}

void pt_ROLE_GroupChat_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::Always, Failure::NonZero)) return;
    screens().addUnionChatLine(read<UnionChatData>(in));
    // A line that arrives while the union chat is the current screen does not count as unread.
    if (screens().currentScreen() != ScreenId::UnionChat) countUnread(MessageTab::Union, 1);
}

void pt_Push_GmMessage_RESP_handler::handler(CInputStream in, PlayerSession*) {
    // An empty push has no status to read, so it ends here without a prompt.
    if (in.bytesLeft() == 0 || failed(in, Prompt::Always, Failure::NonZero)) return;
    const auto message = read<GmMessage_NET>(in);
    // Kind 1 stays in the ticker for good; every other value passes once.
    const auto kind = message.kind == 1 ? BroadData::Kind::Standing : BroadData::Kind::Gm;
    if (auto* ticker = screens().find<MessageBroadLayer>()) {
        ticker->addShowMessageBroad({kind, message.name, message.text, {}});
    }
}

}  // namespace bxxl
