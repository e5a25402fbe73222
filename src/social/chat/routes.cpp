/*
 * Passes chat events on to the screen that shows them, and opens and leaves the private chat. Each
 * update looks its screen up first and is dropped when there is none.
 */
#include "social/chat/message_layer.h"
#include "social/chat/whisper_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {

void LayerManage::updateMessageChat(const RoleMessageData& message) {
    if (auto* centre = find<MessageLayer>()) centre->updateRoleMessageInfo(message);
}

void LayerManage::updateGlobalChat(const GlobalChatData& line) {
    if (auto* centre = find<MessageLayer>()) centre->updateMessageInfo(line);
}

// The line goes to one receiver per call. If that screen is missing, the other does not get the
// line instead.
void LayerManage::updateRoleChat(const RoleChatData& line, ChatTarget target) {
    if (target == ChatTarget::MessageCentre) {
        if (auto* centre = find<MessageLayer>()) centre->updateRoleChatInfo(line);
    } else if (auto* window = find<WhisperLayer>()) {
        window->updateMessageInfo(line);
    }
}

void LayerManage::updataGMMessageChat(const onlineHelp& question) {
    if (auto* centre = find<MessageLayer>()) centre->updateGMMessageInfo(question);
}

void LayerManage::changeToRoleMessageRESP(int code) {
    if (auto* centre = find<MessageLayer>()) centre->messageFightRESP(code);
}

// The chat is built once, and set up again for the partner of every entry.
void LayerManage::sceneToWhisper(int32_t partnerId) {
    // The cast of a null screen is null as well, so a chat not yet built gets its partner through
    // obtain.
    if (auto* chat = dynamic_cast<WhisperLayer*>(built(ScreenId::Whisper))) {
        chat->startWith(partnerId);
    } else {
        obtain<WhisperLayer>(ScreenId::Whisper, partnerId);
    }
    attach(ScreenId::Whisper);
}

void LayerManage::WhisperToScene() {
    // The checks below run even if no chat was attached.
    if (isAttached(ScreenId::Whisper)) release(ScreenId::Whisper);
    if (currentScreen() == ScreenId::FriendInfo) currentLayer()->setDeleteData(true);
    if (currentScreen() == ScreenId::HeroList) showStatusBars();
}

}  // namespace bxxl
