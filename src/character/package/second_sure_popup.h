#pragma once

#include "ui/popup.h"

namespace bxxl {

// Asks before a whole stack is used or thrown away, and sends the request on "确定". A child of the item popup.
class SecondSurePopup : public DismissiblePopup {
public:
    enum class Deed { UseMany, ThrowAway };

    SecondSurePopup(int32_t itemId, Deed deed, std::string question);

    void init() override;

private:
    void menuButtonSubCall();

    int32_t itemId_;
    Deed deed_;
    std::string question_;
};

}  // namespace bxxl
