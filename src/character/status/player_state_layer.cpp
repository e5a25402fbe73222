#include "character/status/player_state_layer.h"

#include "character/catalog.h"
#include "character/head_icons.h"
#include "character/player_attribute.h"
#include "ui/layer_manage.h"
#include "ui/widgets/gauge.h"

namespace bxxl {
namespace {

using Value = StatusBars::Value;

constexpr Rect HeadArea{15, 535, 92, 92};
constexpr Point BonusPosition{414, 545};

struct GaugeRow {
    Value value;
    const char* picture;
    Point left;
    int32_t PlayerAttribute::*amount;
    int32_t PlayerAttribute::*maximum;
};

constexpr GaugeRow Gauges[] = {
    {Value::Blood, "PlayerState/main_xue.png", {158, 570}, &PlayerAttribute::blood, &PlayerAttribute::bloodMax},
    {Value::Qi, "PlayerState/main_qi.png", {320, 570}, &PlayerAttribute::gas, &PlayerAttribute::gasMax},
    {Value::Energy,
     "PlayerState/main_nengliang.png",
     {158, 545},
     &PlayerAttribute::energy,
     &PlayerAttribute::energyMax},
};

}  // namespace

PlayerStateLayer::PlayerStateLayer() : StateBar(BonusPosition) {}

void PlayerStateLayer::init() {
    background_ = addPicture("PlayerState/top_bg.png", {3, 524}, {.anchor = Anchor::BottomLeft});
    addHead();
    addGauges();
    name_ = addLabel(g_Player.nickname, {120, 618},
                     {.size = 20, .color = Colors::Green, .anchor = Anchor::Left, .maxWidth = 160});
    addValue(Value::Silver, {320, 618}, {.size = 18, .anchor = Anchor::Left, .maxWidth = 108});
    const TextStyle growth{.size = 16, .color = Colors::Green, .anchor = Anchor::Left, .maxWidth = 108};
    addValue(Value::Level, {160, 594}, growth);
    addValue(Value::Experience, {320, 594}, growth);
    enableTouch(TouchPriority::MainMenu);
}

void PlayerStateLayer::addHead() {
    head_ = addPicture(DefaultHead, HeadArea.center());
    updateHead();
    const auto mark = addPicture("PlayerState/head_blink.png", HeadArea.center());
    mark->setTag(HeadMarkTag);
    mark->setVisible(false);
}

void PlayerStateLayer::addGauges() {
    for (const GaugeRow& row : Gauges) {
        const auto gauge = gauges_[row.value] = addAt<Gauge>(row.left, row.picture);
        const float width = gauge->textureSize().width;
        addValue(row.value, row.left + Point{width / 2, 0}, {.size = 15, .maxWidth = width, .outlined = true});
    }
}

void PlayerStateLayer::showValue(Value value, const std::string& text) {
    StateBar::showValue(value, text);
    if (const auto* row = std::ranges::find(Gauges, value, &GaugeRow::value); row != std::end(Gauges)) {
        gauges_.at(value)->setValue(g_Player.*row->amount, g_Player.*row->maximum);
    }
}

void PlayerStateLayer::updateHead() {
    std::string& path = g_Player.headPath;
    if (!path.empty() && !LayerManage::getFileIsExit(path)) path = DefaultGoodsPicture;
    head_->setPicture(path.empty() ? DefaultHead : path);
    fitInto(*head_, HeadArea.size());
}

void PlayerStateLayer::onEnter() {
    // A rename card is used in the package, while this bar is away.
    name_->setText(g_Player.nickname);
    StateBar::onEnter();
}

void PlayerStateLayer::playerupdate() {
    if (std::exchange(headChanged_, false)) updateHead();
    StateBar::playerupdate();
}

bool PlayerStateLayer::onTouchBegan(const Touch& touch) {
    if (!HeadArea.contains(toLocal(touch.location))) return background_->hit(touch.location);
    screens().closeDaliyMission();
    screens().sceneToInfo();
    return true;
}

}  // namespace bxxl
