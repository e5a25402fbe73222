/*
 * Starts a sheet effect at the flash's position, as a child of the view at a depth above siblings
 * with lower ones.
 */
#include "world/fight/flash.h"

#include "ui/widgets/sheet_effect.h"

namespace bxxl {
namespace {

constexpr int FlashDepth = 5000;

}  // namespace

std::shared_ptr<Sprite> playFlash(View& view, const Flash& flash, Callback onEnd) {
    auto sprite = engine::make<SheetEffect>(flash.sheet, flash.seconds, flash.fadeSeconds, std::move(onEnd));
    sprite->setPosition(flash.position);
    view.addChild(sprite, FlashDepth);
    return sprite;
}

}  // namespace bxxl
