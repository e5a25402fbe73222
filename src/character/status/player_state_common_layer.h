#pragma once

#include "character/status/state_bar.h"

namespace bxxl {

// The compact bar of every other screen: a title, the player's money and values, and the button that leads back.
class PlayerStateCommonLayer : public StateBar {
public:
    void init() override;
    void setTitle(const std::string& title);
    void setReturnEnabled(bool enabled) { returnEnabled_ = enabled; }

private:
    void menuReturnCallback() const;

    std::shared_ptr<Label> title_;
    bool returnEnabled_ = true;
};

}  // namespace bxxl
