/*
 * Paces requests for ids through two stores: queued_ holds ids still to be asked for, awaited_
 * those asked for, with the ticks they have left. push() fills the queue, tick() moves its front
 * id to awaited_ and sends it, and answered() removes the id from both. slotTaken_ is kept apart
 * from awaited_, so a slot can be freed while its id still counts down.
 */
#include "ui/widgets/request_queue.h"

#include <algorithm>

#include "engine/node.h"

namespace bxxl {

RequestQueue::RequestQueue(Rules rules, std::function<void(int32_t)> request)
    : rules_(rules), request_(std::move(request)) {}

void RequestQueue::tickOn(engine::Node& owner, std::string_view timer) {
    owner.schedule(timer, rules_.interval, [this] { tick(); });
}

void RequestQueue::push(int32_t id) {
    if (!isAwaiting(id) && !isQueued(id)) queued_.push_back(id);
}

void RequestQueue::tick() {
    const bool waiting = rules_.pace == Pace::OneAtATime && slotTaken_;
    const bool held = rules_.retry == Retry::AtOnce && !awaited_.empty();
    if (!queued_.empty() && !waiting && !held) {
        const int32_t id = queued_.front();
        queued_.pop_front();
        // Recorded before the request goes out, so an answer that comes during the call already
        // finds the id awaited.
        awaited_[id] = rules_.patience;
        slotTaken_ = true;
        request_(id);
    }
    // The id just sent is counted down in this same pass. With a patience of 2 it stands at 1
    // after the sending tick and at 0 after the next, and runs out on the one after that.
    for (auto entry = awaited_.begin(); entry != awaited_.end();) {
        if (--entry->second >= 0) {
            ++entry;
        } else if (rules_.retry == Retry::AtOnce) {
            entry->second = rules_.patience;
            // The iterator moves on before the call, so it stays valid if the callback has this id
            // answered and erased.
            request_((entry++)->first);
        } else {
            queued_.push_back(entry->first);
            entry = awaited_.erase(entry);
            slotTaken_ = false;
        }
    }
}

void RequestQueue::answered(int32_t id) {
    // An answer for an id that was only queued leaves the slot taken, since another request may
    // hold it.
    if (awaited_.erase(id) > 0) slotTaken_ = false;
    std::erase(queued_, id);
}

void RequestQueue::giveUpAwaited() {
    awaited_.clear();
    slotTaken_ = false;
}

bool RequestQueue::isQueued(int32_t id) const {
    return std::ranges::find(queued_, id) != queued_.end();
}

bool RequestQueue::isAwaiting(int32_t id) const {
    return awaited_.contains(id);
}

void RequestQueue::clear() {
    queued_.clear();
    awaited_.clear();
    slotTaken_ = false;
}

}  // namespace bxxl
