#pragma once

#include "ui/popup.h"

namespace bxxl {

class DTCursorTextField;

// The horn popup: a world line for the price of one horn. The field lies above the panel, clear of the keyboard.
class MessageSendChatLayer : public DismissiblePopup {
public:
    static constexpr int Depth = 100;  // on the screen that opens it

    void init() override;
    bool onTouchBegan(const Touch& touch) override;

protected:
    void onEnter() override;

private:
    void menuSendChat();

    std::shared_ptr<DTCursorTextField> field_;
};

}  // namespace bxxl
