#pragma once

#include "ui/popup.h"

namespace bxxl {

class DTCursorTextField;

// A box for one line of chat. Its field lies above the panel, clear of the keyboard, and the send button across the
// panel's left edge. The field's ground is 96 high, and so is the band that gives it the keyboard, whatever the height
// of the field itself.
class ChatInputPopup : public DismissiblePopup {
public:
    static constexpr int Depth = 100;  // on the screen that opens it

    explicit ChatInputPopup(float fieldHeight = 96, Color textColor = Parchment)
        : fieldHeight_(fieldHeight), textColor_(textColor) {}
    void init() override;
    bool onTouchBegan(const Touch& touch) override;

protected:
    void onEnter() override;
    // Never gets an empty text.
    virtual void sendLine(const std::string& text) = 0;

private:
    void menuSendChat();

    float fieldHeight_;
    Color textColor_;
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
