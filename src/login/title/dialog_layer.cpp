#include "login/title/dialog_layer.h"

#include "engine/utf8.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int FontSize = 24;
constexpr float PanelWidth = 360;
constexpr int TextWidth = static_cast<int>(PanelWidth - 2 * FontSize);
constexpr size_t LongestHeading = 1023;  // bytes
constexpr Color NoticeGreen{0, 200, 0};

// The height that a text of this many bytes is given, in whole lines of the font.
int heightFor(size_t bytes) {
    return FontSize * ((FontSize * static_cast<int>(bytes)) / TextWidth);
}

}  // namespace

dialogLayer::dialogLayer(std::string heading, std::string second, std::string third)
    : heading_(std::move(heading)), second_(std::move(second)), third_(std::move(third)) {}

// Laid out from the bottom up: the third text, the second, then the heading, each box as high as its byte count
// suggests.
void dialogLayer::init() {
    const float panelX = (ScreenSize.width - PanelWidth) / 2;
    // The notice's texts are shown whole, past the length at which ordinary labels stop.
    const auto text = [&](std::string content, float boxHeight, float y, Color color) {
        addLabel({}, {ScreenCenter.x, y},
                 {.size = FontSize,
                  .face = "Verdana-Bold",
                  .color = color,
                  .anchor = Anchor::Bottom,
                  .box = {TextWidth, boxHeight}})
            ->setText(std::move(content));
    };
    const int third = heightFor(third_.size());
    const int second = heightFor(second_.size());
    std::string heading = heading_;
    std::erase(heading, ' ');
    const int first = heightFor(heading.size() / 2 + 3);

    text(third_, third + 5, FontSize - 10, NoticeGreen);
    text(second_, second + 5, FontSize + third - 10, NoticeGreen);
    text(analysisStr(heading_), first + 40, 2 * FontSize + third + second - 20, Colors::Yellow);

    const float height = first + second + third + 4 * FontSize;
    setSize({ScreenSize.width, height});
    addPicture("MapBg/pass_desc.png", {panelX, 0},
               {.anchor = Anchor::BottomLeft, .stretch = {PanelWidth, height}, .z = -1});
    setPosition({0, (ScreenSize.height - height) / 2});
}

std::string dialogLayer::analysisStr(std::string text) {
    std::erase(text, ' ');
    std::ranges::replace(text, '|', '\n');
    return std::string(engine::cutUtf8(text, LongestHeading));
}

void dialogLayer::onTouchOutside() {
    close();
    screens().startloginBtn();
}

}  // namespace bxxl
