#pragma once

#include <map>

#include "ui/status_bars.h"

namespace bxxl {

// What the full and the compact bar share: a label for each value, and the tick of whichever bar is shown.
class StateBar : public View {
public:
    using Value = StatusBars::Value;
    static constexpr int HeadMarkTag = 16;
    static constexpr int BonusTag = 1001;

    // A value that this bar does not show is ignored.
    virtual void showValue(Value value, const std::string& text);

protected:
    void onEnter() override;
    // Runs once a second.
    virtual void playerupdate();
    // The label starts out with the player's present value.
    void addValue(Value value, Point position, const TextStyle& style);

private:
    void showBonus();

    std::map<Value, std::shared_ptr<Label>> labels_;
};

}  // namespace bxxl
