#include "engine/input_dispatcher.h"

namespace engine {
namespace {

using Layers = std::vector<std::shared_ptr<Layer>>;

// Appends the visible layers in drawing order.
void collectLayers(Node& node, Layers& layers) {
    if (!node.isVisible()) return;
    auto child = node.children().begin();
    const auto end = node.children().end();
    for (; child != end && (*child)->zOrder() < 0; ++child) collectLayers(**child, layers);
    if (auto* layer = dynamic_cast<Layer*>(&node)) layers.emplace_back(node.shared_from_this(), layer);
    for (; child != end; ++child) collectLayers(**child, layers);
}

Layers layersFrontToBack(Node& scene) {
    Layers layers;
    collectLayers(scene, layers);
    std::ranges::reverse(layers);
    return layers;
}

bool listens(const Layer& layer) {
    return layer.isTouchEnabled() && layer.isShown();
}

struct Target {
    std::shared_ptr<Layer> layer;
    int priority;
};

// The layers to ask about a new touch, in order.
std::vector<Target> touchTargets(Node& scene) {
    std::vector<Target> targets;
    std::vector<Target> modals;
    for (const auto& layer : layersFrontToBack(scene)) {
        if (!layer->isTouchEnabled()) continue;
        const Target target{layer, layer->touchPriority()};
        const auto covers = [&](const Target& modal) {
            return modal.priority == target.priority && !layer->isInside(*modal.layer);
        };
        if (std::ranges::any_of(modals, covers)) continue;
        targets.push_back(target);
        if (layer->touchMode() == TouchMode::Modal) modals.push_back(target);
    }
    std::ranges::sort(targets, [](const Target& a, const Target& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.layer->entryOrder() > b.layer->entryOrder();
    });
    return targets;
}

}  // namespace

void InputDispatcher::touchBegan(Node& scene, Point location) {
    std::vector<std::shared_ptr<const Node>> heldGroups;
    for (const auto& claimant : std::exchange(claimants_, {})) {
        const auto layer = claimant.lock();
        if (!layer) continue;
        if (const Layer* group = layer->oneTouchGroup()) {
            heldGroups.push_back(group->shared_from_this());
            layer->onTouchEnded(touch_);
        } else {
            layer->onTouchCancelled(touch_);
        }
    }
    touch_ = {location, location, location};
    const auto inHeldGroup = [&](const Layer& layer) {
        return std::ranges::any_of(heldGroups, [&](const auto& group) { return layer.isInside(*group); });
    };

    // Once a control in a list has the touch, only the list hears it too, or the owner that drags the list.
    std::shared_ptr<const Node> list;
    for (const auto& [layer, priority] : touchTargets(scene)) {
        if (inHeldGroup(*layer)) continue;
        if (list && layer != list && !list->isInside(*layer)) continue;
        if (!listens(*layer) || !layer->onTouchBegan(touch_)) continue;
        claimants_.push_back(layer);
        if (const Layer* scroller = layer->sharesTouchesWith()) {
            list = scroller->shared_from_this();
        } else if (layer->touchMode() != TouchMode::Share) {
            return;
        }
    }
}

void InputDispatcher::moveTo(Point location) {
    touch_.previous = std::exchange(touch_.location, location);
    const Point travel = location - touch_.start;
    touch_.reach = {std::max(touch_.reach.x, std::abs(travel.x)), std::max(touch_.reach.y, std::abs(travel.y))};
    if ((location - touch_.start).length() > Touch::DragThreshold) touch_.dragged = true;
}

void InputDispatcher::touchMoved(Point location) {
    moveTo(location);
    for (size_t i = 0; i < claimants_.size(); ++i) {
        const auto layer = claimants_[i].lock();
        if (!layer) continue;
        if (listens(*layer)) {
            layer->onTouchMoved(touch_);
        } else {
            claimants_[i].reset();
            layer->onTouchCancelled(touch_);
        }
    }
}

void InputDispatcher::touchEnded(Point location) {
    moveTo(location);
    for (const auto& claimant : std::exchange(claimants_, {})) {
        const auto layer = claimant.lock();
        if (!layer) continue;
        if (listens(*layer)) {
            layer->onTouchEnded(touch_);
        } else {
            layer->onTouchCancelled(touch_);
        }
    }
}

void InputDispatcher::cancelTouch() {
    for (const auto& claimant : std::exchange(claimants_, {})) {
        if (const auto layer = claimant.lock()) layer->onTouchCancelled(touch_);
    }
}

Layers InputDispatcher::claimants() const {
    Layers layers;
    for (const auto& claimant : claimants_) {
        if (auto layer = claimant.lock()) layers.push_back(std::move(layer));
    }
    return layers;
}

void InputDispatcher::pressKey(Node& scene, Key key) {
    for (const auto& layer : layersFrontToBack(scene)) {
        if (layer->isShown() && layer->onKey(key)) return;
    }
}

}  // namespace engine
