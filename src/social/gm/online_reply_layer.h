#pragma once

#include "protocol/chat_records.h"
#include "social/chat/message_send_chat_layer.h"
#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

// The GM screen's view of a question and its answer.
class OnlineReplyInfoLayer : public RectLayer {
public:
    explicit OnlineReplyInfoLayer(onlineHelp question);
    void init() override;

private:
    onlineHelp question_;
};

// The box in which the GM screen's question is written.
class OnlineReplySendChatLayer : public ChatInputPopup {
    void sendLine(const std::string& text) override;
};

// A screen of its own for the question to the GM. The message centre's GM tab has taken its place.
class OnlineReplyLayer : public Screen {
public:
    void init() override;

    void showReply(const onlineHelp& question);
    void sendReplyInfo(const std::string& text);
    // The platform's two feedback pages.
    void menuLookatInfo();
    void menuCheckuoInfo();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void updateTime();
    void showInfolist();
    void menuPlayerInput();

    onlineHelp question_;
    std::shared_ptr<View> body_;
    std::shared_ptr<Button> input_;
};

}  // namespace bxxl
