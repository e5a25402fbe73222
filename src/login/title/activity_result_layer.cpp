/*
 * Shows a text over a veiled screen until a touch takes it away. The static entry opens it in its
 * own slot, and the flag given there is kept until the closing touch, which may then release the
 * guide.
 */
#include "login/title/activity_result_layer.h"

#include "engine/utf8.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr size_t LongestText = 1023;  // bytes
constexpr float TextMargin = 40;
constexpr float TextDrop = 12;

}  // namespace

void ActivityResultLayer::showActivityResultLayer(const std::string& text, int flag) {
    if (!text.empty()) screens().open<ActivityResultLayer>(Slot::ActivityResult, text, flag);
}

ActivityResultLayer::ActivityResultLayer(std::string text, int flag)
    : Popup(TouchPriority::GuideMask), text_(std::move(text)), flag_(flag) {}

void ActivityResultLayer::init() {
    addVeil(80);
    // The picture's size sets the text's box: a backdrop 600 wide gives lines of 340, half of it
    // plus the margin.
    const Size backdrop = addPicture("MapBg/pass_desc.png", ScreenCenter)->size();
    // Cut where the notice's own limit lies, past the one of ordinary labels.
    addLabel({}, ScreenCenter - Point{0, TextDrop},
             {.size = 24,
              .face = "Verdana-Bold",
              .color = {0, 200, 0},
              .box = {backdrop.width * 0.5f + TextMargin, backdrop.height},
              .align = Align::Center})
        ->setText(std::string(engine::cutUtf8(text_, LongestText)));
}

void ActivityResultLayer::onTouchOutside() {
    close();
    // Other flags leave isYetGuide as it was.
    if (flag_ == ReleasesGuide) screens().isYetGuide = false;
}

}  // namespace bxxl
