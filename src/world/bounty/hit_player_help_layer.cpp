#include "world/bounty/hit_player_help_layer.h"

#include "engine/utf8.h"

namespace bxxl {
namespace {

constexpr size_t LongestText = 199;

}  // namespace

HitPlayerHelpLayer::HitPlayerHelpLayer(std::string_view text) : text_(engine::cutUtf8(text, LongestText)) {}

void HitPlayerHelpLayer::init() {
    addVeil();
    const Size panel = addPicture("Common/popup_bg_s.png", ScreenCenter)->size();
    addLabel(text_, ScreenCenter,
             {.size = 26, .color = Colors::Yellow, .box = {panel.width - 70, 0}, .align = Align::Center});
}

}  // namespace bxxl
