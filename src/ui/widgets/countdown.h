#pragma once

#include <cstdint>

#include "ui/view.h"

namespace bxxl {

// "01:02:03"; a negative time is zero.
std::string formatCountdown(int64_t seconds);

// Whole seconds that run down with the game's clock, also while their screen is away. Add it to the view that shows
// them: `onTick` runs at start() and, while on the scene, whenever the number changes.
class Countdown : public engine::Node {
public:
    explicit Countdown(std::function<void(int64_t secondsLeft)> onTick, Callback onFinished = {});

    void start(int64_t seconds);
    void stop();
    bool isCounting() const { return counting_; }
    int64_t secondsLeft() const;

protected:
    void onEnter() override;

private:
    void tick();

    std::function<void(int64_t)> onTick_;
    Callback onFinished_;
    double startedAt_ = 0;
    int64_t length_ = 0;
    int64_t shown_ = 0;
    bool counting_ = false;
};

}  // namespace bxxl
