#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>

namespace bxxl {

// Fetches the details of a list's rows lazily: one request a tick, repeated if it stays unanswered. The list calls
// tick() from its timer and answered() when a detail arrives.
class RequestQueue {
public:
    enum class Pace { OnePerTick, OneAtATime };

    explicit RequestQueue(std::function<void(int32_t id)> request, Pace pace = Pace::OnePerTick, int patience = 100);

    // An id that is queued or awaited is not queued again.
    void push(int32_t id);
    void tick();
    void answered(int32_t id);
    // For a failure that names no id: whatever is awaited counts as answered.
    void giveUpAwaited();
    // For a list that has stopped hearing answers: whatever is awaited is asked for first when it ticks again.
    void requeueAwaited();
    bool isAwaiting(int32_t id) const;
    void clear();

private:
    std::function<void(int32_t)> request_;
    Pace pace_;
    int patience_;  // ticks
    std::deque<int32_t> queued_;
    std::map<int32_t, int> awaited_;  // ticks left, by id
};

}  // namespace bxxl
