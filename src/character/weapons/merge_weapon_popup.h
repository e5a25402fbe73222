#pragma once

#include "ui/popup.h"

namespace bxxl {

// A remark from the forge, such as why it refuses. Any touch closes it.
class MergeWeaponPopup : public DismissiblePopup {
public:
    explicit MergeWeaponPopup(std::string text) : text_(std::move(text)) {}

    void init() override;

private:
    std::string text_;
};

}  // namespace bxxl
