#pragma once

#include "ui/screen.h"

namespace bxxl {

// The rules of one feature, over the whole screen; a drag moves the text up and down.
class HelpLayer : public Screen {
public:
    explicit HelpLayer(std::string text) : text_(std::move(text)) {}

    void init() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    std::string text_;
    std::shared_ptr<Label> label_;
    float totalHeight_ = 0;
    Point lastPoint_{};
};

}  // namespace bxxl
