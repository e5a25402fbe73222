#include "login/title/activity_result_layer.h"

#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr Size SmallestPanel{440, 200};
constexpr float Margins = 70;

}  // namespace

void ActivityResultLayer::showActivityResultLayer(const std::string& text, int flag) {
    if (!text.empty()) screens().open<ActivityResultLayer>(Slot::ActivityResult, text, flag);
}

ActivityResultLayer::ActivityResultLayer(std::string text, int flag)
    : Popup(TouchPriority::GuideMask), text_(std::move(text)), flag_(flag) {}

void ActivityResultLayer::init() {
    addVeil(80);
    const auto label = addLabel(
        text_, ScreenCenter,
        {.size = 24, .color = {0, 200, 0}, .box = {SmallestPanel.width - Margins, 0}, .align = Align::Center, .z = 1});
    const float height = std::max(SmallestPanel.height, label->size().height + Margins);
    addPanel("MapBg/pass_desc.png", Rect::around(ScreenCenter, {SmallestPanel.width, height}));
}

void ActivityResultLayer::onTouchOutside() {
    close();
    if (flag_ == ReleasesGuide) screens().isYetGuide = false;
}

}  // namespace bxxl
