#pragma once

#include "ui/popup.h"

namespace bxxl {

// Offers to end a sweep's cooldown for gold. Any touch beside its buttons closes it.
class CleanCDPopupLayer : public DismissiblePopup {
public:
    void init() override;

private:
    void menuMenuCallBack();
};

}  // namespace bxxl
