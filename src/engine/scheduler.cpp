/*
 * Advances the tasks of listed nodes once per update and then drops the idle ones. The list holds
 * weak references, while detached_ owns its nodes until clear().
 */
#include "engine/scheduler.h"

#include "engine/instance.h"
#include "engine/tasks.h"

namespace engine {

void Scheduler::add(Node& node) {
    if (!std::exchange(node.tasks_->listed_, true)) nodes_.push_back(node.weak_from_this());
}

void Scheduler::addDetached(std::shared_ptr<Node> node) {
    if (!node || std::exchange(node->activeTasks().detached_, true)) return;
    add(*node);
    detached_.push_back(std::move(node));
}

void Scheduler::update(float seconds) {
    ++updateCount_;
    // Walks a copy, so a node added meanwhile cannot invalidate the loop and waits for the next
    // update.
    for (const auto& entry : std::vector(nodes_)) {
        if (const auto node = entry.lock()) node->tasks_->advance(*node, seconds);
    }
    dropIdleNodes();
}

void Scheduler::dropIdleNodes() {
    std::erase_if(nodes_, [](const auto& entry) {
        const auto node = entry.lock();
        if (!node) return true;
        Tasks& tasks = *node->tasks_;
        // Clearing the flag along with the entry lets add() list the node again.
        tasks.listed_ = tasks.detached_ || (node->isRunning() && !tasks.empty());
        return !tasks.listed_;
    });
}

void Scheduler::clear() {
    for (const auto& node : std::exchange(detached_, {})) {
        node->tasks_->detached_ = false;
        node->cleanUp();
    }
    dropIdleNodes();
}

Scheduler& scheduler() {
    return instance<Scheduler>();
}

}  // namespace engine
