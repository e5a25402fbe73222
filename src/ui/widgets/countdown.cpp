#include "ui/widgets/countdown.h"

#include "engine/director.h"

namespace bxxl {

std::string formatCountdown(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

Countdown::Countdown(std::function<void(int64_t)> onTick, Callback onFinished)
    : onTick_(std::move(onTick)), onFinished_(std::move(onFinished)) {}

void Countdown::start(int64_t seconds) {
    startedAt_ = engine::director().time();
    shown_ = length_ = std::max<int64_t>(seconds, 0);
    counting_ = length_ > 0;
    onTick_(shown_);
}

void Countdown::stop() {
    counting_ = false;
}

int64_t Countdown::secondsLeft() const {
    if (!counting_) return 0;
    return std::max<int64_t>(length_ - static_cast<int64_t>(engine::director().time() - startedAt_), 0);
}

void Countdown::onEnter() {
    schedule("tick", 0, [this] { tick(); });
}

void Countdown::tick() {
    const int64_t left = secondsLeft();
    if (!counting_ || left == shown_) return;
    shown_ = left;
    counting_ = left > 0;
    onTick_(left);
    if (left == 0 && onFinished_) onFinished_();
}

}  // namespace bxxl
