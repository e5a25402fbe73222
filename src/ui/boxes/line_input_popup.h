#pragma once

#include "ui/popup.h"

namespace bxxl {

class DTCursorTextField;

// A box in which one line is written and sent. It lies high, clear of the keyboard.
class LineInputPopup : public DismissiblePopup {
public:
    static constexpr int Depth = 100;  // on the screen that opens it

    void init() override;

protected:
    void onEnter() override;
    // Never gets an empty text.
    virtual void sendLine(const std::string& text) = 0;

private:
    void menuSendChat();

    std::shared_ptr<DTCursorTextField> field_;
};

}  // namespace bxxl
