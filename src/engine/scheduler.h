#pragma once

#include "engine/node.h"

namespace engine {

// Advances the nodes that have actions or timers, in the order they got them.
class Scheduler {
public:
    void add(Node& node);
    // Keeps the node, and advances it whether it is on the scene or not.
    void addDetached(std::shared_ptr<Node> node);
    void update(float seconds);
    uint64_t updateCount() const { return updateCount_; }
    void clear();

private:
    void dropIdleNodes();

    std::vector<std::weak_ptr<Node>> nodes_;
    std::vector<std::shared_ptr<Node>> detached_;
    uint64_t updateCount_ = 0;
};

Scheduler& scheduler();

}  // namespace engine
