#pragma once

#include "ui/popup.h"

namespace bxxl {

// Offers three boxes for shake points. The server checks the points; any touch beside the buttons closes it.
class GetRewardPopup : public DismissiblePopup {
public:
    void init() override;
};

}  // namespace bxxl
