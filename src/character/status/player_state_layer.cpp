/*
 * Builds the main bar with the player's head, name, values and three gauges, and opens the
 * player's details on a tap on the head. Each gauge pairs a label with a bar: showValue writes the
 * text through StateBar and then fills the gauge from g_Player. The head is placed anew after
 * every change of picture, since its position depends on the width.
 */
#include "character/status/player_state_layer.h"

#include "character/catalog.h"
#include "character/head_icons.h"
#include "character/player_attribute.h"
#include "ui/layer_manage.h"
#include "ui/widgets/gauge.h"

namespace bxxl {
namespace {

using Value = StatusBars::Value;

constexpr float HeadY = 596;
constexpr Point HeadMarkPosition{71, 586};

struct GaugeRow {
    Value value;
    const char* picture;
    Point bottomLeft;  // of the gauge, which is placed by the middle of its left edge
    Point text;
    // Pointers to members keep the table constant, while the numbers are read from g_Player each
    // time a gauge is set.
    int32_t PlayerAttribute::*amount;
    int32_t PlayerAttribute::*maximum;
};

constexpr GaugeRow Gauges[] = {
    {Value::Blood,
     "PlayerState/main_xue.png",
     {161, 559},
     {210, 571},
     &PlayerAttribute::blood,
     &PlayerAttribute::bloodMax},
    {Value::Energy,
     "PlayerState/main_nengliang.png",
     {175, 535},
     {262, 545},
     &PlayerAttribute::energy,
     &PlayerAttribute::energyMax},
    {Value::Qi, "PlayerState/main_qi.png", {303, 560}, {360, 571}, &PlayerAttribute::gas, &PlayerAttribute::gasMax},
};

// The bar's own labels are small, left-aligned unless centred.
TextStyle barText(Color color = Colors::White, Point anchor = Anchor::Left) {
    return {.size = PlayerStateLayer::TextSize, .color = color, .anchor = anchor};
}

}  // namespace

void PlayerStateLayer::init() {
    background_ = addPicture("PlayerState/top_bg.png", {3, 508}, {.anchor = Anchor::BottomLeft});
    addGauges();
    addValue(Value::Silver, {300, 615}, barText());
    addLabel(g_Player.nickname, {128, 615}, barText(Colors::Green));
    addValue(Value::Level, {188, 594}, barText(Colors::Green));
    addValue(Value::Experience, {288, 594}, barText(Colors::Green));
    addHead();
    enableTouch(TouchPriority::MainMenu);
}

void PlayerStateLayer::addHead() {
    head_ = addPicture(DefaultHead, {0, HeadY});
    // updateHead would write a default into an empty path, so without a path the first picture is
    // only put in place.
    if (g_Player.headPath.empty()) {
        placeHead();
    } else {
        updateHead();
    }
    const auto mark = addPicture("PlayerState/head_blink.png", HeadMarkPosition);
    mark->setTag(HeadMarkTag);
    mark->setVisible(false);
}

void PlayerStateLayer::addGauges() {
    for (const GaugeRow& row : Gauges) {
        // Stored before the label is added, because showValue finds the gauge with at(), which
        // throws if it is missing.
        const auto gauge = gauges_[row.value] = add<Gauge>(row.picture);
        // Half the height turns the bottom left corner into the middle of the left edge: 20 high
        // at y 559 gives 569.
        gauge->setPosition(row.bottomLeft + Point{0, gauge->textureSize().height / 2});
        addValue(row.value, row.text, barText(Colors::White, Anchor::Center));
    }
}

void PlayerStateLayer::showValue(Value value, const std::string& text) {
    StateBar::showValue(value, text);
    if (const auto* row = std::ranges::find(Gauges, value, &GaugeRow::value); row != std::end(Gauges)) {
        // The gauge ignores the text and reads g_Player, so the player's attributes must be
        // updated before this call. Values without a gauge, such as silver, change only their
        // label.
        gauges_.at(value)->setValue(g_Player.*row->amount, g_Player.*row->maximum);
    }
}

void PlayerStateLayer::updateHead() {
    std::string& path = g_Player.headPath;
    // path is a reference, so the default replaces the player's own headPath and not just the
    // picture shown.
    if (path.empty() || !LayerManage::getFileIsExit(path)) path = DefaultGoodsPicture;
    head_->setPicture(path);
    placeHead();
}

void PlayerStateLayer::placeHead() {
    // Keeps the left edge at -2 for pictures of any width: 100 wide puts the middle at 48.
    head_->setPosition({head_->bounds().size().width / 2 - 2, HeadY});
}

bool PlayerStateLayer::onTouchBegan(const Touch& touch) {
    // A touch elsewhere on the background is claimed but opens nothing; one outside it is left to
    // others.
    if (!head_->hit(touch.location)) return background_->hit(touch.location);
    screens().closeDaliyMission();
    screens().sceneToInfo();
    return true;
}

}  // namespace bxxl
