#include "login/title/dialog_layer.h"

#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr float PanelWidth = 520;
constexpr float Margin = 28;
constexpr float Gap = 8;
constexpr Color NoticeGreen{0, 200, 0};

}  // namespace

dialogLayer::dialogLayer(std::string heading, std::string second, std::string third)
    : heading_(std::move(heading)), second_(std::move(second)), third_(std::move(third)) {}

void dialogLayer::init() {
    const auto texts = addGroup({}, 1);
    float height = Margin;
    const auto stack = [&](const std::string& text, Color color) {
        const TextStyle style{
            .size = 24, .color = color, .anchor = Anchor::Bottom, .box = {PanelWidth - 2 * Margin, 0}};
        height += texts->addLabel(text, {0, height}, style)->size().height + Gap;
    };
    stack(third_, NoticeGreen);
    stack(second_, NoticeGreen);
    stack(analysisStr(heading_), Colors::Yellow);
    height += Margin - Gap;

    // A notice that is higher than the screen is shrunk to fit.
    const float scale = std::min(1.f, ScreenSize.height / height);
    texts->setScale(scale);
    texts->setPosition(ScreenCenter - Point{0, height * scale / 2});
    addPanel("MapBg/pass_desc.png", Rect::around(ScreenCenter, {PanelWidth * scale, height * scale}));
}

std::string dialogLayer::analysisStr(std::string text) {
    std::erase(text, ' ');
    std::ranges::replace(text, '|', '\n');
    return text;
}

void dialogLayer::onTouchOutside() {
    close();
    screens().startloginBtn();
}

}  // namespace bxxl
