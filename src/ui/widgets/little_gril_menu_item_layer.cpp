#include "ui/widgets/little_gril_menu_item_layer.h"

namespace bxxl {

LittleGrilMenuItemLayer::LittleGrilMenuItemLayer(LittleGrilMenuSimpleData entry, Handler handler, Form form)
    : entry_(std::move(entry)), handler_(std::move(handler)), form_(form) {}

void LittleGrilMenuItemLayer::init() {
    const auto press = [this] { menuCallback(); };
    if (form_ == Form::Captioned) {
        button_ = addButton({"LittleHelper/LittleHelperBtn3.png", "LittleHelper/LittleHelperBtn4.png"}, {69, 22}, press,
                            {.caption = entry_.caption});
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
