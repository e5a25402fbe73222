#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

namespace engine {
class Node;
}

namespace bxxl {

// Asks for the details of a list's rows lazily, at the pace its owner gives: at most one request a tick, and a
// request that stays unanswered is asked again after the owner's patience. The owner ticks it, from its own timer or
// with tickOn(), and calls answered() when a detail arrives.
class RequestQueue {
public:
    enum class Pace {
        OnePerTick,  // a request every tick while ids wait
        OneAtATime,  // none while an earlier one is awaited
    };
    enum class Retry {
        AfterTheOthers,  // an unanswered id goes to the back of the queue
        AtOnce,          // it is asked for again on the tick it runs out, and the queue waits on it
    };
    struct Rules {
        float interval;  // seconds between ticks
        Pace pace;
        int patience;  // ticks, counted from the one that sent the request
        Retry retry;
    };

    RequestQueue(Rules rules, std::function<void(int32_t id)> request);

    // Ticks it on the owner's timer of that name, while the owner is on the scene.
    void tickOn(engine::Node& owner, std::string_view timer = "requests");
    // An id that is queued or awaited is not queued again.
    void push(int32_t id);
    // Sends the next request, then counts down what is awaited.
    void tick();
    void answered(int32_t id);
    // Lets the next request go out although one is still awaited; the awaited one keeps counting down.
    void freeSlot() { slotTaken_ = false; }
    // For a failure that names no id: whatever is awaited counts as answered.
    void giveUpAwaited();
    bool isQueued(int32_t id) const;
    // The id that is asked for next, if any; answered() takes it off.
    std::optional<int32_t> next() const { return queued_.empty() ? std::nullopt : std::optional(queued_.front()); }
    bool isAwaiting(int32_t id) const;
    void clear();

private:
    Rules rules_;
    std::function<void(int32_t)> request_;
    std::deque<int32_t> queued_;
    std::map<int32_t, int> awaited_;  // ticks left, by id
    bool slotTaken_ = false;
};

}  // namespace bxxl
