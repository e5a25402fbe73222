#pragma once

#include "ui/layer_manage.h"

namespace bxxl {

// Names what the player lacks, and offers up to three buttons that lead to where it can be had.
class SkipPromptPopup : public Popup {
public:
    struct Advice {
        std::string title;
        std::string tip;
        std::vector<Jump> jumps;
    };

    static Advice adviceFor(Shortage kind);
    SkipPromptPopup(Advice advice, ScreenId caller);

    void init() override;

private:
    void menuBtnCallback(Jump jump);

    Advice advice_;
    ScreenId caller_;
};

}  // namespace bxxl
