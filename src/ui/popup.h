#pragma once

#include "ui/screen.h"

namespace bxxl {

// A modal layer: nothing under it can be touched while it is open. It lies in a slot of the screen manager, or is a
// child of the screen that opened it.
class Popup : public Screen {
public:
    explicit Popup(int priority = TouchPriority::Modal);

    void close();
    bool onTouchBegan(const Touch& touch) override;

protected:
    // The popup's box; a touch that no control takes is inside or outside of it.
    std::shared_ptr<Sprite> addBox(std::string_view path, Point center = ScreenCenter, const PictureStyle& style = {});
    Rect box() const { return box_; }
    void setBox(Rect box) { box_ = box; }

    virtual void onTouchInside() {}
    virtual void onTouchOutside() {}

private:
    Rect box_;
};

// A popup that a touch outside its box closes; without a box, any touch does.
class DismissiblePopup : public Popup {
public:
    using Popup::Popup;

protected:
    void onTouchOutside() override { close(); }
};

}  // namespace bxxl
