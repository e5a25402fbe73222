#pragma once

#include "ui/popup.h"

namespace bxxl {

class DTCursorTextField;

// A box for one line of chat. Its field lies above the panel, clear of the keyboard, and the send button across the
// panel's left edge.
class ChatInputPopup : public DismissiblePopup {
public:
    static constexpr int Depth = 100;  // on the screen that opens it

    void init() override;
    bool onTouchBegan(const Touch& touch) override;

protected:
    void onEnter() override;
    // Never gets an empty text.
    virtual void sendLine(const std::string& text) = 0;

private:
    void menuSendChat();

    std::shared_ptr<DTCursorTextField> field_;
};

// The horn popup: a world line for the price of one horn.
class MessageSendChatLayer : public ChatInputPopup {
public:
    void init() override;

private:
    void sendLine(const std::string& text) override;
};

}  // namespace bxxl
