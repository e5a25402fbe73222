#pragma once

#include "ui/popup.h"

namespace bxxl {

// The casino's entrance, which offers its two games.
class DuChangMenuLayer : public Popup {
public:
    void init() override;

protected:
    void onTouchOutside() override;
};

// The rules of guess-fist.
class GuessFistHelpLayer : public DismissiblePopup {
public:
    void init() override;
};

}  // namespace bxxl
