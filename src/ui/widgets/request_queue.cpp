#include "ui/widgets/request_queue.h"

#include <algorithm>

namespace bxxl {

RequestQueue::RequestQueue(std::function<void(int32_t)> request, Pace pace, int patience)
    : request_(std::move(request)), pace_(pace), patience_(patience) {}

void RequestQueue::push(int32_t id) {
    if (!isAwaiting(id) && std::ranges::find(queued_, id) == queued_.end()) queued_.push_back(id);
}

void RequestQueue::tick() {
    for (auto entry = awaited_.begin(); entry != awaited_.end();) {
        if (--entry->second >= 0) {
            ++entry;
            continue;
        }
        queued_.push_back(entry->first);
        entry = awaited_.erase(entry);
    }
    if (queued_.empty() || (pace_ == Pace::OneAtATime && !awaited_.empty())) return;
    const int32_t id = queued_.front();
    queued_.pop_front();
    awaited_[id] = patience_;
    request_(id);
}

void RequestQueue::answered(int32_t id) {
    awaited_.erase(id);
    std::erase(queued_, id);
}

void RequestQueue::giveUpAwaited() {
    awaited_.clear();
}

void RequestQueue::requeueAwaited() {
    for (const auto& entry : awaited_) queued_.push_front(entry.first);
    awaited_.clear();
}

bool RequestQueue::isAwaiting(int32_t id) const {
    return awaited_.contains(id);
}

void RequestQueue::clear() {
    queued_.clear();
    awaited_.clear();
}

}  // namespace bxxl
