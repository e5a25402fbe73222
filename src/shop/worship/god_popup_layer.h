#pragma once

#include <array>

#include "ui/popup.h"

namespace bxxl {

// The three shrines, each with the worships that are left.
class GodPopupLayer : public DismissiblePopup {
public:
    void init() override;
    void UpdateData();

private:
    // One a kind; a kind that had none left when the popup opened gets none later.
    std::array<std::shared_ptr<View>, 3> badges_;
    std::array<std::shared_ptr<Label>, 3> counts_;
};

}  // namespace bxxl
