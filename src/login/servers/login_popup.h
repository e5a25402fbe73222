#pragma once

#include "ui/popup.h"

namespace bxxl {

// Asks whether to log in with an account or the quick way. Any other touch closes it.
class LoginPopup : public DismissiblePopup {
public:
    void init() override;
};

}  // namespace bxxl
