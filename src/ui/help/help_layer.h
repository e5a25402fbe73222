#pragma once

#include "ui/screen.h"

namespace bxxl {

// The rules of one feature, over the whole screen.
class HelpLayer : public Screen {
public:
    explicit HelpLayer(std::string text) : text_(std::move(text)) {}

    void init() override;

private:
    std::string text_;
};

}  // namespace bxxl
