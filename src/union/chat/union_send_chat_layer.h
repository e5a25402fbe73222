#pragma once

#include "ui/popup.h"

namespace bxxl {

class DTCursorTextField;

// The box in which a chat line or the union's notice is written.
class UnionSendChatLayer : public DismissiblePopup {
public:
    enum class Kind { Notice, ChatLine };

    explicit UnionSendChatLayer(Kind kind) : kind_(kind) {}

    void init() override;

protected:
    void onEnter() override;

private:
    void menuSendChat();

    Kind kind_;
    std::shared_ptr<DTCursorTextField> field_;
};

}  // namespace bxxl
