#pragma once

#include "ui/popup.h"

namespace bxxl {

class DTCursorTextField;

// The box in which a chat line or the union's notice is written. Its field lies above the box and its button on the
// box's left edge; a touch on either is taken by them before it counts as one outside the box.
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
