/*
 * Keeps the labels of a status bar and runs its tick. Labels are registered through addValue, and
 * showValue later replaces their text by key. Once the bar is entered, each tick counts down the
 * recoveries, rebuilds the energy bonus labels, calls on the head queue, and refreshes the
 * business time and the head's blinking.
 */
#include "character/status/state_bar.h"

#include "character/player_attribute.h"
#include "character/status/head_queue.h"
#include "character/status/recovery.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int32_t EnergyBonus = 1;
// Above the top of the screen: the multiplier is kept on the bar without being shown.
constexpr Point BonusCorner{223, 729};

std::string textOf(StateBar::Value value) {
    using enum StateBar::Value;
    switch (value) {
        case Blood: return fmt::format("{}/{}", g_Player.blood, g_Player.bloodMax);
        case Energy: return fmt::format("{}/{}", g_Player.energy, g_Player.energyMax);
        case Qi: return fmt::format("{}/{}", g_Player.gas, g_Player.gasMax);
        case Experience: return fmt::format("{}/{}", g_Player.exp, g_Player.expMax);
        case Silver: return LayerManage::subStringMoney(g_Player.silver);
        case Gold: return std::to_string(g_Player.gold);
        case Level: return std::to_string(g_Player.level);
    }
    return {};
}

}  // namespace

void StateBar::addValue(Value value, Point position, const TextStyle& style) {
    labels_[value] = addLabel({}, position, style);
    // showValue finds the label through the map, so the label has to be stored first.
    showValue(value, textOf(value));
}

void StateBar::showValue(Value value, const std::string& text) {
    if (const auto label = labels_.find(value); label != labels_.end()) label->second->setText(text);
}

void StateBar::onEnter() {
    // The call is virtual, so a bar that overrides playerupdate replaces the whole tick unless it
    // calls this one too.
    schedule("playerupdate", 1, [this] { playerupdate(); });
}

void StateBar::playerupdate() {
    countDownRecoveries();
    showBonus();
    manageGetUseHead();
    screens().updateBusiessTime();
    // Checked afresh on every tick, so the blinking stops within a second of the last point being
    // spent.
    if (g_Player.upgradePoints > 0) {
        screens().setHeadBlinkByTag(HeadMarkTag);
    } else {
        screens().stopHeadBlinkByTag(HeadMarkTag);
    }
}

// Every energy bonus adds its label; all of them go each tick, so that they never pile up.
void StateBar::showBonus() {
    while (childByTag(BonusTag)) removeChildByTag(BonusTag);
    // The old labels are already gone here, so a bar with full energy keeps no bonus label.
    if (g_Player.energy >= g_Player.energyMax) return;
    for (const GetAdditive_NET& bonus : session().bonuses) {
        if (bonus.value2 != EnergyBonus) continue;
        addLabel(fmt::format("x{}", bonus.multiplier), BonusCorner,
                 {.size = 14, .face = "Verdana-Bold", .anchor = Anchor::BottomLeft, .z = BonusTag})
            ->setTag(BonusTag);
    }
}

}  // namespace bxxl
