#pragma once

#include "ui/popup.h"

namespace bxxl {

// The points bag is full: offers to enlarge it for gold. It stays until one of its buttons is pressed.
class JifenDaiPopup : public Popup {
public:
    void init() override;

private:
    void enlarge();
};

// Lies over it when the gold is short, and leads to the mall.
class JifenDaiToBlackPopup : public Popup {
public:
    void init() override;
};

}  // namespace bxxl
