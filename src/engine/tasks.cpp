/*
 * Keeps a node's actions and timers and moves them on with each update. The public advance walks
 * copies of both lists, so callbacks may change the lists themselves; an entry stopped on the way
 * is marked and skipped, and its shared pointer in the copy keeps it alive. Entries remember the
 * update they started in and wait for a later one.
 */
#include "engine/tasks.h"

#include "engine/scheduler.h"

namespace engine {

void Tasks::startAction(Node& node, ActionPtr action, int tag) {
    // An action runs once at a time here: starting it again drops the earlier run. The assignment
    // in the predicate marks exactly what it removes.
    std::erase_if(actions_, [&](const auto& running) { return running->run.stopped = running->action == action; });
    actions_.push_back(std::make_shared<RunningAction>(RunningAction{action, {node}, tag, scheduler().updateCount()}));
    action->start(node);
}

void Tasks::stopActions(std::optional<int> tag) {
    // What a callback captured dies only once the list is in order again.
    const auto before = actions_;
    std::erase_if(actions_, [&](const auto& running) { return running->run.stopped = !tag || running->tag == *tag; });
}

bool Tasks::hasAction(std::optional<int> tag) const {
    return std::ranges::any_of(actions_, [&](const auto& running) { return !tag || running->tag == *tag; });
}

void Tasks::startTimer(std::string_view name, float interval, Repeat repeat, Callback callback) {
    auto timer = std::make_shared<Timer>(
        Timer{std::string(name), interval > 0 ? interval : 0, repeat, std::move(callback), scheduler().updateCount()});
    // A timer replaces the one of the same name, and an empty callback only removes it.
    stopTimers(timer->name);
    if (timer->callback) timers_.push_back(std::move(timer));
}

void Tasks::stopTimers(std::optional<std::string_view> name) {
    const auto before = timers_;
    std::erase_if(timers_, [&](const auto& timer) { return timer->stopped = !name || timer->name == *name; });
}

bool Tasks::hasTimer(std::string_view name) const {
    return std::ranges::any_of(timers_, [&](const auto& timer) { return timer->name == name; });
}

void Tasks::advance(const Node& node, float seconds) {
    const auto isDue = [&](uint64_t startedIn) {
        return (node.isRunning() || detached_) && startedIn != scheduler().updateCount();
    };
    for (const auto& running : std::vector(actions_)) {
        if (!running->run.stopped && isDue(running->startedIn)) advance(running, seconds);
    }
    for (const auto& timer : std::vector(timers_)) {
        if (!timer->stopped && isDue(timer->startedIn)) advance(*timer, seconds);
    }
}

void Tasks::advance(const std::shared_ptr<RunningAction>& running, float seconds) {
    running->elapsed += seconds;
    running->action->seek(running->run, running->elapsed);
    if (running->action->isOverAt(running->elapsed)) std::erase(actions_, running);
}

void Tasks::advance(Timer& timer, float seconds) {
    timer.elapsed += seconds;
    // With an interval of 1, reaching 3.4 makes one call and leaves 0.4. An interval of 0 calls on
    // each update.
    if (timer.elapsed + TimeTolerance < timer.interval) return;
    // The remainder is carried, so that a countdown keeps time; whole intervals lost to a stall are not made up.
    timer.elapsed = timer.interval > 0 ? std::fmod(timer.elapsed - timer.interval, timer.interval) : 0;
    // Stopped before its callback, so that the callback may start a timer of the same name that
    // stays.
    if (timer.repeat == Repeat::Once) stopTimers(timer.name);
    timer.callback();
}

}  // namespace engine
