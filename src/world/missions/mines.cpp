/*
 * Answers what a mine yields and whether the player may work it, from the mine's data and the
 * player's current values.
 */
#include "world/missions/mines.h"

#include <array>

#include "character/player_attribute.h"
#include "ui/layer_manage.h"

namespace bxxl {

Crystal crystalOf(int32_t mineId) {
    static constexpr std::array<const char*, MineCount> names{"绿晶石", "蓝晶石", "黄晶石", "红晶石",
                                                              "橙晶石", "紫晶石", "黑晶石", "白晶石"};
    const int32_t mine = std::clamp(mineId, 1, MineCount);
    return {names[mine - 1], fmt::format("Weapon/it80{}.png", mine)};
}

std::string thiefPicture(long draw) {
    constexpr double DrawRange = 2147483648.0;  // 2^31
    constexpr long Steps = 101, Thieves = 4;
    // Dividing by 2^31 keeps the ratio below 1, so step ends at 100. A draw of 2^30 gives 50.5,
    // cut to 50, and 50 % 4 + 1 picks boss_3.
    const auto step = static_cast<long>(static_cast<double>(draw) / DrawRange * Steps);
    return fmt::format("Mission/boss_{}.png", step % Thieves + 1);
}

bool isStrongEnoughFor(const MissionData& mine) {
    return g_Player.attack >= mine.attackNeeded && g_Player.defend >= mine.defenceNeeded;
}

bool checkMineGates(const MissionData& mine, int32_t energyNeeded) {
    const bool strong = isStrongEnoughFor(mine);
    if (strong && g_Player.energy >= energyNeeded) return true;
    // A player short of both strength and energy hears only about strength.
    screens().SkipPromptPopupShow(strong ? Shortage::Energy : Shortage::Strength, ScreenId::Mission);
    return false;
}

}  // namespace bxxl
