/*
 * Builds the compact bar with its title, five values and close button. Other code changes the
 * title through setTitle and can switch the way back off.
 */
#include "character/status/player_state_common_layer.h"

#include "ui/layer_manage.h"

namespace bxxl {
namespace {

using enum StatusBars::Value;

constexpr float ValuesY = 567;
constexpr std::pair<StatusBars::Value, float> Columns[] = {
    {Silver, 90}, {Gold, 240}, {Blood, 430}, {Energy, 585}, {Qi, 775}};
constexpr float ValueSize = 22;
constexpr float TitleSize = 32;

}  // namespace

void PlayerStateCommonLayer::init() {
    const auto background = addPicture("Common/shop_bg_1.png", {0, ScreenSize.height}, {.anchor = Anchor::TopLeft});
    addPicture("Common/player_state.png", {48, 549}, {.anchor = Anchor::BottomLeft});
    // Placed by the middle of the background, which must therefore be added first. The text stands
    // until setTitle replaces it.
    title_ = addLabel("商店", {ScreenCenter.x, background->bounds().center().y}, {.size = TitleSize});
    for (const auto& [value, x] : Columns) addValue(value, {x, ValuesY}, {.size = ValueSize, .anchor = Anchor::Left});
    addButton(Pictures::close(), {927, 607}, [this] { menuReturnCallback(); });
}

void PlayerStateCommonLayer::setTitle(const std::string& title) {
    LayerManage::changeLabel(*title_, title);
}

void PlayerStateCommonLayer::menuReturnCallback() const {
    // While returning is off, the button stays in view and a press does nothing.
    if (returnEnabled_) screens().SwitchLayerGoBack();
}

}  // namespace bxxl
