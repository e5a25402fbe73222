#include "world/fight/flash.h"

namespace bxxl {
namespace {

constexpr int FlashDepth = 5000;

}  // namespace

std::shared_ptr<Sprite> playFlash(View& view, const Flash& flash, Callback onEnd) {
    auto frames = engine::spriteFrames().addSheet(flash.sheet);
    engine::spriteFrames().removeSheet(flash.sheet);

    auto sprite = engine::make<Sprite>();
    std::vector steps{act::delay(flash.seconds), act::fadeOut(flash.fadeSeconds), act::removeSelf()};
    if (!frames.empty()) {
        sprite->setFrame(frames.front());
        const float perFrame = flash.seconds / static_cast<float>(frames.size());
        steps.front() = act::animate(std::move(frames), perFrame);
    }
    if (onEnd) steps.insert(steps.end() - 1, act::call(std::move(onEnd)));
    sprite->setPosition(flash.position);
    sprite->runAction(act::sequence(std::move(steps)));
    view.addChild(sprite, FlashDepth);
    return sprite;
}

}  // namespace bxxl
