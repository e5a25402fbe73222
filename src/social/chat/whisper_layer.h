#pragma once

#include "protocol/chat_records.h"
#include "social/chat/message_send_chat_layer.h"
#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

// The stored lines between the player and one partner, the newest on top.
class WhisperInfoLayer : public RectLayer {
public:
    explicit WhisperInfoLayer(int32_t partnerId);
    void init() override;
    // Claims touches a little wider than it draws.
    bool onTouchBegan(const Touch& touch) override;

private:
    // Only a finger over the drawn rows moves them.
    void onDrag(const Touch& touch) override;

    int32_t partnerId_;
};

// The private chat window. It is kept when closed, so that the answer to its last line still finds it.
class WhisperLayer : public Popup {
public:
    explicit WhisperLayer(int32_t partnerId) : partnerId_(partnerId) {}
    void init() override;
    // Starts the window afresh for another partner.
    void startWith(int32_t partnerId);

    void updateMessageInfo(const RoleChatData& line);
    void menuReturnCallBack();

private:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void menuSubmitCallButtom();
    std::shared_ptr<WhisperInfoLayer> addConversation();

    int32_t partnerId_;
    std::shared_ptr<WhisperInfoLayer> conversation_;
    std::shared_ptr<DTCursorTextField> field_;
};

// A box for one private line.
class WhisperSendChatLayer : public ChatInputPopup {
public:
    explicit WhisperSendChatLayer(int32_t partnerId) : ChatInputPopup(244, Colors::Black), partnerId_(partnerId) {}

private:
    void sendLine(const std::string& text) override;

    int32_t partnerId_;
};

}  // namespace bxxl
