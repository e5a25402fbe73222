#pragma once

#include "ui/popup.h"
#include "ui/view.h"

namespace bxxl {

// The points bag is full: offers to enlarge it for gold. It stays until one of its buttons is pressed.
class JifenDaiPopup : public Popup {
public:
    void init() override;

private:
    void enlarge();
};

// Lies over it when the gold is short, and leads to the mall. It takes no touches but its buttons', so the points
// bag's own stay usable beneath it.
class JifenDaiToBlackPopup : public View {
public:
    void init() override;
};

}  // namespace bxxl
