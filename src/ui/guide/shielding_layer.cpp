/*
 * Darkens everything around the stored hole and sets a blinking hand beside it; the hole must be
 * set before initPoint(), and touches are tested against the same rectangle.
 */
#include "ui/guide/shielding_layer.h"

#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int VeilTag = 1000;

}  // namespace

void ShieldingLayer::init() {
    enableTouch(TouchPriority::GuideMask);
}

void ShieldingLayer::initPoint() {
    const auto [width, height] = ScreenSize;
    // Below, left, right and above. For a hole at (16, 432) of 128 by 48, the right bar starts at
    // x 144 and the upper one at y 480.
    for (const Rect veil : {Rect{0, 0, width, hole_.y}, Rect{0, hole_.y, hole_.x, hole_.height},
                            Rect{hole_.right(), hole_.y, width - hole_.right(), hole_.height},
                            Rect{0, hole_.top(), width, height - hole_.top()}}) {
        if (veil.empty()) continue;
        const auto part = addAt<engine::ColorLayer>(veil.origin(), Colors::Black, 127, veil.size());
        part->setZOrder(2);
        part->setTag(VeilTag);
    }
    if (hole_.empty()) return;
    const auto hand = addPicture("Logopic/help_3.png", {}, {.z = 6});
    const float half = hand->size().height / 2;
    // The hand sits above the hole unless its centre would leave the screen; then it goes below,
    // turned over.
    const bool below = hole_.top() + half > ScreenSize.height;
    hand->setPosition({hole_.center().x, below ? hole_.y - half : hole_.top() + half});
    hand->setRotation(below ? 180 : 0);
    startBlinking(*hand);
}

bool ShieldingLayer::onTouchBegan(const Touch& touch) {
    return !hole_.contains(touch.location);
}

}  // namespace bxxl
