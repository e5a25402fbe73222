/*
 * Counts seconds down on a scheduled tick and reports them through the owner's callbacks. The
 * counting_ flag outlives the schedule, so a count started off the scene begins in onEnter().
 */
#include "ui/widgets/countdown.h"

namespace bxxl {

std::string formatCountdown(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    // 3725 gives 01:02:05; hours are not wrapped into days, so 100 hours give 100:00:00.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

Countdown::Countdown(Rules rules, std::function<void(int64_t)> write, Callback act)
    : rules_(rules), write_(std::move(write)), act_(std::move(act)) {}

void Countdown::start(int64_t seconds) {
    seconds_ = seconds;
    if (rules_.writesAtStart) write_(seconds_);
    if (counting_) return;
    counting_ = true;
    if (isRunning()) schedule("tick", rules_.interval, [this] { tick(); });
}

void Countdown::stop() {
    counting_ = false;
    unschedule("tick");
}

void Countdown::onEnter() {
    if (counting_) schedule("tick", rules_.interval, [this] { tick(); });
}

void Countdown::onExit() {
    // Otherwise counting_ stays set, and onEnter() schedules the tick again.
    if (rules_.away == Away::Stops) stop();
}

void Countdown::tick() {
    const auto keep = shared_from_this();  // an owner may close its view when the count acts
    if (onEveryTick) onEveryTick();
    // The owner's callback may have called stop().
    if (!counting_) return;
    if (seconds_ <= 0) {
        if (rules_.writesBeforeCounting) write_(seconds_);
        if (rules_.ends == Ends::Never) return;
        if (rules_.ends == Ends::OnTheTickAfterZero) return finish();
        return stop();
    }
    // From a count of 3, this writes 3 and the other order writes 2; both leave 2.
    if (rules_.writesBeforeCounting) write_(seconds_);
    --seconds_;
    if (!rules_.writesBeforeCounting) write_(seconds_);
    if (seconds_ == 0 && rules_.ends == Ends::OnTheTickThatReachesZero) finish();
}

void Countdown::finish() {
    // Stops first, so that act_ may call start() for a new count.
    stop();
    if (act_) act_();
}

}  // namespace bxxl
