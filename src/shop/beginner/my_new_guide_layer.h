#pragma once

#include "ui/screen.h"

namespace bxxl {

// The beginner's page: one bonus task, with the way to it or to its reward.
class MyNewGuideLayer : public Screen {
public:
    void init() override;
    void UpdataGuide() override;

protected:
    void onEnter() override;
};

}  // namespace bxxl
