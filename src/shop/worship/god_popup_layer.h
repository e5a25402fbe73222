#pragma once

#include "ui/popup.h"

namespace bxxl {

// The three shrines, each with the worships that are left.
class GodPopupLayer : public DismissiblePopup {
public:
    void init() override;
    void UpdateData();

private:
    std::shared_ptr<View> badges_;
};

}  // namespace bxxl
