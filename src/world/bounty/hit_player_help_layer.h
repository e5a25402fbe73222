#pragma once

#include "ui/popup.h"

namespace bxxl {

// A short notice about a bounty. Any touch closes it.
class HitPlayerHelpLayer : public DismissiblePopup {
public:
    explicit HitPlayerHelpLayer(std::string_view text);

    void init() override;

private:
    std::string text_;
};

}  // namespace bxxl
