#pragma once

#include "ui/screen.h"

namespace bxxl {

// 木人巷: wooden men at which energy and qi are turned into experience.
class PuppetLayer : public Screen {
public:
    ~PuppetLayer() override;

    void init() override;
    void onPlayerChanged() override { updateShow(); }
    // Redraws the wooden men from the session and the player record.
    void updateShow();
    void menuReturnCallback();

protected:
    void onEnter() override;

private:
    std::shared_ptr<View> slots_;
};

}  // namespace bxxl
