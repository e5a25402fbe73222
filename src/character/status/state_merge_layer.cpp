/*
 * Passes values to both bars, while one of them at a time is a child of this layer. The title and
 * the return button concern the compact bar, the head the full one.
 */
#include "character/status/state_merge_layer.h"

#include "character/status/player_state_common_layer.h"
#include "character/status/player_state_layer.h"

namespace bxxl {

void StateMergeLayer::init() {
    full_ = add<PlayerStateLayer>();
    // Made without a parent, so the full bar is the one shown at first.
    compact_ = engine::make<PlayerStateCommonLayer>();
    enableTouch(TouchPriority::Background);
}

void StateMergeLayer::switchPlayerState(bool compact) {
    const auto wanted = compact ? std::shared_ptr<StateBar>(compact_) : full_;
    // A bar with a parent is already on show. The members keep both bars alive when the children
    // are removed below.
    if (wanted->parent()) return;
    removeAllChildren();
    addChild(wanted);
}

void StateMergeLayer::setTitle(const std::string& title) {
    compact_->setTitle(title);
}

void StateMergeLayer::setReturnEnabled(bool enabled) {
    compact_->setReturnEnabled(enabled);
}

void StateMergeLayer::showValue(Value value, const std::string& text) {
    full_->showValue(value, text);
    compact_->showValue(value, text);
}

void StateMergeLayer::updateHead() {
    full_->updateHead();
}

void StateMergeLayer::noteUpdateHead() {
    full_->noteUpdateHead();
}

engine::Node& StateMergeLayer::playerPanel() {
    return *full_;
}

}  // namespace bxxl
