#pragma once

#include "engine/node.h"

namespace engine {

// Sums of frame times fall a hair short of round figures; a moment this close counts as reached.
inline constexpr double TimeTolerance = 1e-4;

// One run of an action on a node. A callback may stop it part-way.
struct ActionRun {
    Node& node;
    bool stopped = false;
};

// A change to a node as a function of time. actions.h makes them.
class Action {
public:
    explicit Action(double seconds) : duration_(seconds > 0 ? seconds : 0) {}
    virtual ~Action() = default;

    double duration() const { return duration_; }
    bool isOverAt(double seconds) const { return seconds + TimeTolerance >= duration_; }

    virtual void start(Node& node) = 0;
    // Brings the node to where it is this long after the start. It is not called again once the action is over.
    virtual void seek(ActionRun& run, double seconds) = 0;

protected:
    float progressAt(double seconds) const {
        return isOverAt(seconds) ? 1 : static_cast<float>(std::max(seconds, 0.0) / duration_);
    }

private:
    double duration_;
};

}  // namespace engine
