#pragma once

#include "ui/layer_manage.h"

namespace bxxl {

// The message box for every error and notice.
class PromptPopup : public Popup {
public:
    PromptPopup(std::string text, PromptMode mode);

    void init() override;
    PromptMode mode() const { return mode_; }

protected:
    void onTouchInside() override;
    void onTouchOutside() override;

private:
    std::string text_;
    PromptMode mode_;
};

}  // namespace bxxl
