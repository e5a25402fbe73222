/*
 * Sorts the touches on a modal layer by the box that addBox() last stored, calling one hook for
 * inside and another for outside.
 */
#include "ui/popup.h"

namespace bxxl {

Popup::Popup(int priority) {
    enableTouch(priority, engine::TouchMode::Modal);
}

void Popup::close() {
    removeFromParent();
}

bool Popup::onTouchBegan(const Touch& touch) {
    if (box_.contains(toLocal(touch.location))) {
        onTouchInside();
    } else {
        onTouchOutside();
    }
    // Claimed in both cases, so layers beneath stay untouched.
    return true;
}

std::shared_ptr<Sprite> Popup::addBox(std::string_view path, Point center, const PictureStyle& style) {
    auto picture = addPicture(path, center, style);
    box_ = picture->bounds();
    return picture;
}

}  // namespace bxxl
