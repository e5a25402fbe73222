/*
 * Holds a layer's touch settings and works out its effective priority by walking up the parent
 * chain at each call, so a move to another parent needs no update here. Disabling touches leaves
 * the priority and mode in place, and resuming relies on that.
 */
#include "engine/layer.h"

#include "engine/renderer.h"

namespace engine {

Layer::Layer() {
    setSize(DesignSize);
}

void Layer::enableTouch(int priority, TouchMode mode) {
    priority_ = priority;
    touchMode_ = mode;
    touchEnabled_ = true;
}

void Layer::disableTouch() {
    touchEnabled_ = false;
}

void Layer::resumeTouch() {
    touchEnabled_ = true;
}

bool Layer::isTouchEnabled() const {
    return touchEnabled_;
}

int Layer::touchPriority() const {
    int priority = ownPriority();
    for (const Node* node = parent(); node; node = node->parent()) {
        const auto* layer = dynamic_cast<const Layer*>(node);
        // The lowest value wins: an own priority of 0 under an enabled ancestor at -128 gives
        // -128. A disabled ancestor is passed over, but the ones above it still count.
        if (layer && layer->touchEnabled_) priority = std::min(priority, layer->ownPriority());
    }
    return priority;
}

TouchMode Layer::touchMode() const {
    return touchMode_;
}

void Layer::setScrolls(bool scrolls) {
    scrolls_ = scrolls;
}

const Layer* Layer::scrollingAncestor() const {
    for (const Node* node = parent(); node; node = node->parent()) {
        const auto* layer = dynamic_cast<const Layer*>(node);
        if (layer && layer->scrolls_) return layer;
    }
    return nullptr;
}

ColorLayer::ColorLayer(Color color, uint8_t opacity) : ColorLayer(color, opacity, DesignSize) {}

ColorLayer::ColorLayer(Color color, uint8_t opacity, Size size) {
    setColor(color);
    setOpacity(opacity);
    setSize(size);
}

void ColorLayer::draw(Renderer& renderer) {
    renderer.fill(Rect({}, size()));
}

}  // namespace engine
