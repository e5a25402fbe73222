#pragma once

#include "ui/boxes/line_input_popup.h"

namespace bxxl {

// The box in which a chat line or the union's notice is written.
class UnionSendChatLayer : public LineInputPopup {
public:
    enum class Kind { Notice, ChatLine };

    explicit UnionSendChatLayer(Kind kind) : kind_(kind) {}

private:
    void sendLine(const std::string& text) override;

    Kind kind_;
};

}  // namespace bxxl
