#pragma once

#include "ui/screen.h"

namespace bxxl {

// What the screen manager needs of the bars along the top: the full one on the main menu, the compact one elsewhere.
class StatusBars : public Screen {
public:
    enum class Value { Blood, Energy, Qi, Silver, Gold, Experience, Level };

    virtual void switchPlayerState(bool compact) = 0;
    virtual void setTitle(const std::string& title) = 0;
    // While off, the compact bar's close button does nothing.
    virtual void setReturnEnabled(bool enabled) = 0;
    virtual void showValue(Value value, const std::string& text) = 0;
    virtual void updateHead() = 0;
    virtual void noteUpdateHead() = 0;
    // The full bar, whose tagged children can be made to blink.
    virtual engine::Node& playerPanel() = 0;
};

}  // namespace bxxl
