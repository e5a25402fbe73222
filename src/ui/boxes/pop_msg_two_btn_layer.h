#pragma once

#include "ui/popup.h"

namespace bxxl {

// A question with two buttons, reported as 1 and 2. A touch outside closes it without an answer.
class PopMsgTwoBtnLayer : public DismissiblePopup {
public:
    PopMsgTwoBtnLayer(std::function<void(int)> onChoice, std::string message, std::string caption1 = {},
                      std::string caption2 = {});

    void init() override;

private:
    void menuBtn1CallBack() { choose(1); }
    void menuBtn2CallBack() { choose(2); }
    void choose(int button);

    std::function<void(int)> onChoice_;
    std::string message_;
    std::string caption1_;
    std::string caption2_;
};

}  // namespace bxxl
