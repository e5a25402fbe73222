#pragma once

#include <cstdint>

#include "ui/view.h"

namespace bxxl {

// "01:02:03"; a negative time is zero.
std::string formatCountdown(int64_t seconds);

// Whole seconds counted down by a timer of their own: each tick takes one second away, whatever the clock did in
// between. Add it to the view that shows them. Screens differ on when the count acts, on what the label shows
// before the first tick and on what leaving the scene does, so each owner passes its own rules.
class Countdown : public engine::Node {
public:
    enum class Ends {
        OnTheTickThatReachesZero,  // the tick that writes zero also acts, and the timer stops
        OnTheTickAfterZero,        // a tick that finds zero or less acts, and the timer stops
        Never,                     // it stays at zero, and the timer runs on
    };
    enum class Away {
        Stops,  // leaving the scene stops the timer until the next start()
        Waits,  // the timer stands still while away and goes on when the view is back
    };
    struct Rules {
        float interval;  // seconds between ticks
        Ends ends;
        Away away;
        bool writesAtStart;         // start() writes the count; otherwise the label keeps its text until the first tick
        bool writesBeforeCounting;  // a tick writes the count it found, then takes the second away
    };

    Countdown(Rules rules, std::function<void(int64_t secondsLeft)> write, Callback act = {});

    // Counts from `seconds` and runs the timer; a timer that already runs keeps its beat.
    void start(int64_t seconds);
    // Changes the count and leaves the timer as it is.
    void set(int64_t seconds) { seconds_ = seconds; }
    void stop();
    bool isCounting() const { return counting_; }
    int64_t secondsLeft() const { return seconds_; }
    // Runs first on every tick, for what the owner does on the same beat.
    Callback onEveryTick;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void tick();
    void finish();

    Rules rules_;
    std::function<void(int64_t)> write_;
    Callback act_;
    int64_t seconds_ = 0;
    bool counting_ = false;
};

}  // namespace bxxl
