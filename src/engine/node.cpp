/*
 * Keeps the node tree, the entering and leaving of the running scene, the transforms and the tasks
 * of each node. A parent owns its children through shared pointers, while a child has a plain
 * pointer back that must be cleared when the two part. Hooks may change the tree while it is being
 * walked, so enter and exit go over copies of the child list and check the state again before each
 * child. Actions and timers live in a Tasks object made on first use and handed to the scheduler
 * once the node runs.
 */
#include "engine/node.h"

#include <limits>
#include <numbers>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/scheduler.h"
#include "engine/tasks.h"
#include "engine/transform.h"

namespace engine {

Node::Node() = default;

Node::~Node() {
    // A child held elsewhere can outlive this node and must not keep a pointer to it.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::addChild(std::shared_ptr<Node> child, int zOrder, int tag) {
    if (!child) return;
    if (child.get() == this || isInside(*child)) return logLine("A node cannot be added to itself or its descendant.");
    // An exit hook may have given it yet another parent.
    while (child->parent_) child->removeFromParent();

    child->parent_ = this;
    child->zOrder_ = zOrder;
    // Without a tag in the call, the child keeps the one it had.
    if (tag != NoTag) child->tag_ = tag;
    insertChild(child);
    if (running_ && !entering_) child->enter();
}

void Node::addPart(std::shared_ptr<Node> part) {
    // The lowest order puts a part beneath ordinary children. The pointer must not be null, as the
    // flag is set through it afterwards.
    addChild(part, std::numeric_limits<int>::min());
    part->isPart_ = true;
}

void Node::insertChild(std::shared_ptr<Node> child) {
    // upper_bound finds the place behind equals, so children of the same order stay in the order
    // they were added: a new 5 among 0, 5, 7 goes just before the 7.
    const auto place = std::upper_bound(children_.begin(), children_.end(), child->zOrder_,
                                        [](int zOrder, const auto& other) { return zOrder < other->zOrder_; });
    children_.insert(place, std::move(child));
}

std::shared_ptr<Node> Node::takeChild(const Node& child) {
    const auto place =
        std::find_if(children_.begin(), children_.end(), [&](const auto& other) { return other.get() == &child; });
    // The node must be in the list, since the place found is used unchecked.
    auto taken = std::move(*place);
    children_.erase(place);
    return taken;
}

void Node::removeFromParent(Cleanup cleanup) {
    if (!parent_) return;
    // takeChild() below gives up the parent's ownership, perhaps the last, and this hold keeps the
    // node alive for the lines after it. shared_from_this() needs the node to be owned by a
    // shared_ptr.
    director().keepUntilFrameEnd(shared_from_this());
    const Node* const leaving = parent_;
    // Runs while the parent is still set, so exit hooks can look up the tree.
    exit();
    // An exit hook may already have removed this node, or put it back on the scene.
    if (parent_ != leaving || running_) return;

    parent_->takeChild(*this);
    parent_ = nullptr;
    isPart_ = false;
    // Otherwise the tasks stay with the node, and enter() hands them to the scheduler again when
    // it returns to a scene.
    if (cleanup == Cleanup::Stop) cleanUp();
}

void Node::removeChildByTag(int tag, Cleanup cleanup) {
    if (Node* child = childByTag(tag)) child->removeFromParent(cleanup);
}

void Node::removeAllChildren(Cleanup cleanup) {
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this && !child->isPart_) child->removeFromParent(cleanup);
    }
}

void Node::enter() {
    static uint64_t entries = 0;
    if (running_) return;
    running_ = true;
    // Taken before the children enter, so a parent has a lower number than the children that enter
    // with it.
    entryOrder_ = ++entries;
    if (tasks_) scheduler().add(*this);

    // Children that the hook adds enter with the others, in drawing order.
    entering_ = true;
    onEnter();
    entering_ = false;
    for (const auto& child : std::vector(children_)) {
        if (running_ && child->parent_ == this) child->enter();
    }
}

void Node::exit() {
    if (!running_) return;
    // Cleared first, so that a hook which puts the node back on the scene shows up as running_
    // being true again; the remaining children and onExit() are then skipped.
    running_ = false;
    for (const auto& child : std::vector(children_)) {
        if (!running_ && child->parent_ == this) child->exit();
    }
    if (!running_) onExit();
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : std::vector(children_)) child->cleanUp();
}

Node* Node::childByTag(int tag) const {
    if (tag == NoTag) return nullptr;
    for (const auto& child : children_) {
        if (child->tag_ == tag) return child.get();
    }
    return nullptr;
}

bool Node::isInside(const Node& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->isInside(ancestor));
}

void Node::setZOrder(int zOrder) {
    // The list is sorted by order, so the node is taken out and inserted anew, behind its new
    // equals. An unchanged order keeps its place.
    if (std::exchange(zOrder_, zOrder) != zOrder && parent_) parent_->insertChild(parent_->takeChild(*this));
}

void Node::setSize(Size size) {
    size_ = size;
    if (isPart_ && parent_) parent_->onPartResized();
}

void Node::setScale(float x, float y) {
    scaleX_ = x;
    scaleY_ = y;
}

bool Node::isShown() const {
    return running_ && visible_ && (!parent_ || parent_->isShown());
}

Transform Node::toParentTransform() const {
    Transform transform{{scaleX_, 0}, {0, scaleY_}, {}};
    if (rotation_ != 0) {
        const double radians = rotation_ * std::numbers::pi / 180;
        // At 90 degrees the x axis becomes (0, -1) and the y axis (1, 0), which is clockwise with
        // y pointing up.
        transform.xAxis = Point(std::cos(radians), -std::sin(radians)) * scaleX_;
        transform.yAxis = Point(std::sin(radians), std::cos(radians)) * scaleY_;
    }
    // Puts the anchor point on position_: an unscaled, unrotated node of 100 by 50 with anchor
    // (0.5, 0.5) at (200, 100) gets its origin at (150, 75).
    transform.origin = position_ - transform.direction({anchor_.x * size_.width, anchor_.y * size_.height});
    return transform;
}

Transform Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

Rect Node::worldClip() const {
    const Rect outer = parent_ ? parent_->worldClip() : Rect({}, DesignSize);
    if (!clip_) return outer;
    // No clip passes the parent's through, while an empty one lets nothing show.
    return clip_->empty() ? Rect() : outer.intersection(toWorldTransform().apply(*clip_));
}

Point Node::toWorld(Point local) const {
    return toWorldTransform().apply(local);
}

Point Node::toLocal(Point world) const {
    return toWorldTransform().unapply(world);
}

Rect Node::bounds() const {
    return toParentTransform().apply(Rect({}, size_));
}

Rect Node::worldBounds() const {
    return toWorldTransform().apply(Rect({}, size_));
}

bool Node::hit(Point world) const {
    // The size is tested in local coordinates, so a rotated node is hit within its real outline
    // and not in the larger box around it.
    return isShown() && Rect({}, size_).contains(toLocal(world)) && worldClip().contains(world);
}

Tasks& Node::activeTasks() {
    if (!tasks_) tasks_ = std::make_unique<Tasks>();
    // A node off the scene only stores its tasks; enter() registers it later.
    if (running_) scheduler().add(*this);
    return *tasks_;
}

void Node::runAction(ActionPtr action, int tag) {
    if (action) activeTasks().startAction(*this, std::move(action), tag);
}

void Node::stopAction(int tag) {
    // Stopping and asking never create the Tasks object; a node without one has nothing to stop.
    if (tasks_) tasks_->stopActions(tag);
}

void Node::stopAllActions() {
    if (tasks_) tasks_->stopActions(std::nullopt);
}

bool Node::hasAction(int tag) const {
    return tasks_ && tasks_->hasAction(tag);
}

bool Node::hasActions() const {
    return tasks_ && tasks_->hasAction(std::nullopt);
}

void Node::schedule(std::string_view name, float interval, Callback callback) {
    activeTasks().startTimer(name, interval, Tasks::Repeat::Forever, std::move(callback));
}

void Node::scheduleOnce(std::string_view name, float delay, Callback callback) {
    activeTasks().startTimer(name, delay, Tasks::Repeat::Once, std::move(callback));
}

void Node::unschedule(std::string_view name) {
    if (tasks_) tasks_->stopTimers(name);
}

void Node::unscheduleAll() {
    if (tasks_) tasks_->stopTimers(std::nullopt);
}

bool Node::isScheduled(std::string_view name) const {
    return tasks_ && tasks_->hasTimer(name);
}

}  // namespace engine
