#pragma once

#include "ui/popup.h"

namespace bxxl {

// The panel on which the player chooses a stake and a hand to post. A touch beside its buttons closes it.
class SetGuessFistLayer : public DismissiblePopup {
public:
    void init() override;

private:
    void choose(int64_t stake, int32_t hand);
    void post();

    int32_t stake_ = 0;
    int32_t hand_ = 0;
    std::shared_ptr<Label> stakeLabel_;
    std::shared_ptr<Label> handLabel_;
};

}  // namespace bxxl
