#pragma once

#include "ui/boxes/line_input_popup.h"

namespace bxxl {

// The horn popup: a world line for the price of one horn.
class MessageSendChatLayer : public LineInputPopup {
public:
    void init() override;

private:
    void sendLine(const std::string& text) override;
};

}  // namespace bxxl
