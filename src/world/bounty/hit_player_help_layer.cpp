/*
 * Shows one centred line of notice text over a veil and a popup picture; the constructor cuts the
 * text to LongestText through cutUtf8, and init draws only that stored copy.
 */
#include "world/bounty/hit_player_help_layer.h"

#include "engine/utf8.h"

namespace bxxl {
namespace {

constexpr size_t LongestText = 199;

}  // namespace

HitPlayerHelpLayer::HitPlayerHelpLayer(std::string_view text) : text_(engine::cutUtf8(text, LongestText)) {}

void HitPlayerHelpLayer::init() {
    addVeil();
    addPicture("Common/popup_bg_s.png", ScreenCenter);
    addLabel(text_, ScreenCenter,
             {.size = 26,
              .face = "Verdana-Bold",
              .color = Colors::Yellow,
              .box = {200, 72},
              .align = Align::Center,
              .vAlign = VAlign::Center});
}

}  // namespace bxxl
