#include "ui/help/help_layer.h"

#include <cmath>

#include "engine/utf8.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr size_t LongestText = 2047;  // bytes
// The text is dragged by touches in here; its top stays between the top of the area and the area's foot plus its
// own height.
constexpr Rect TouchArea{0, 86, 960, 560};
constexpr float TextTop = 630;

}  // namespace

void HelpLayer::init() {
    addBackdrop("Common/bg.png");
    label_ = addLabel(engine::cutUtf8(text_, LongestText), {ScreenCenter.x, TextTop},
                      {.size = 24, .face = "Verdana-Bold", .color = Parchment, .anchor = Anchor::Top, .box = {920, 0}});
    totalHeight_ = std::floor(label_->size().height + 40);
    LayerManage::backBtn(*this, [] { screens().exitHelp(); });
    enableTouch(TouchPriority::FullScreenHelp);
}

bool HelpLayer::onTouchBegan(const Touch& touch) {
    if (!TouchArea.contains(touch.location)) return false;
    lastPoint_ = touch.location;
    return true;
}

void HelpLayer::onTouchMoved(const Touch& touch) {
    const float dy = touch.location.y - lastPoint_.y;
    const float ceiling = TouchArea.y + totalHeight_;
    float top = label_->position().y + dy;
    if (top > ceiling) {
        if (totalHeight_ < TouchArea.height) return;
        top = ceiling;
    } else if (top < TouchArea.top()) {
        top = TouchArea.top();
    }
    lastPoint_ = touch.location;
    label_->setPosition({label_->position().x, top});
}

}  // namespace bxxl
