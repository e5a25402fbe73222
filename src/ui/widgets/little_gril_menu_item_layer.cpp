#include "ui/widgets/little_gril_menu_item_layer.h"

namespace bxxl {
namespace {

// The help screen's topics hang 56 below the list's top and 75 in from the screen's edge, 51 apart; the button stands
// 4 right of and 22 above that point. Rows here are laid 51 high from the list's own left edge.
constexpr Point CaptionedButton{75 - 10 + 4, 22 - 5};

}  // namespace

LittleGrilMenuItemLayer::LittleGrilMenuItemLayer(LittleGrilMenuSimpleData entry, Handler handler, Form form)
    : entry_(std::move(entry)), handler_(std::move(handler)), form_(form) {}

void LittleGrilMenuItemLayer::init() {
    const auto press = [this] { menuCallback(); };
    if (form_ == Form::Captioned) {
        button_ = addButton({"LittleHelper/LittleHelperBtn3.png", "LittleHelper/LittleHelperBtn4.png"}, CaptionedButton,
                            press, {.caption = entry_.caption});
    } else {
        button_ =
            makeButton({"LittleHelper/LittleHelperBtn1.png", "LittleHelper/LittleHelperBtn2.png"}, {70, 30}, press);
    }
}

void LittleGrilMenuItemLayer::setSelected(bool selected) {
    button_->setSelected(selected);
}

void LittleGrilMenuItemLayer::menuCallback() {
    if (handler_) handler_(entry_);
}

}  // namespace bxxl
