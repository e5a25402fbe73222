#pragma once

#include <string>

#include "engine/action.h"

namespace engine {

// The running actions and timers of one node. Any of them may start or stop others, or itself, while it runs; what
// starts during an update waits for the next.
class Tasks {
public:
    enum class Repeat { Once, Forever };

    // Where a tag or name is optional, none stands for all.
    void startAction(Node& node, ActionPtr action, int tag);
    void stopActions(std::optional<int> tag);
    bool hasAction(std::optional<int> tag) const;

    void startTimer(std::string_view name, float interval, Repeat repeat, Callback callback);
    void stopTimers(std::optional<std::string_view> name);
    bool hasTimer(std::string_view name) const;

    bool empty() const { return actions_.empty() && timers_.empty(); }
    void advance(const Node& node, float seconds);

private:
    friend class Scheduler;

    struct RunningAction {
        ActionPtr action;
        ActionRun run;
        int tag;
        uint64_t startedIn;
        double elapsed = 0;
    };

    struct Timer {
        std::string name;
        double interval;
        Repeat repeat;
        Callback callback;
        uint64_t startedIn;
        double elapsed = 0;
        bool stopped = false;
    };

    void advance(const std::shared_ptr<RunningAction>& running, float seconds);
    void advance(Timer& timer, float seconds);

    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::vector<std::shared_ptr<Timer>> timers_;
    bool listed_ = false;    // the scheduler has the node on its list
    bool detached_ = false;  // they advance off the scene too
};

}  // namespace engine
