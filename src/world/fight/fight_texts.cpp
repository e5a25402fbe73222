/*
 * Turns a fight result into the texts of the popup and the fight logs. For tournaments and union
 * wars gainsLine() builds on loggedGains(), so popup and log word the points alike.
 */
#include "world/fight/fight_texts.h"

#include "ui/layer_manage.h"

namespace bxxl {
namespace {

std::string silverText(int64_t amount) {
    constexpr int64_t wan = 10'000;
    constexpr int64_t yi = wan * wan;
    // Large losses are shortened here and other amounts by subStringMoney(). The larger unit is
    // tested first, since such amounts pass the second test too. Division drops the remainder
    // towards zero: -2,509,999 becomes -250万.
    if (amount < -100 * yi) return fmt::format("{}亿", amount / yi);
    if (amount < -100 * wan) return fmt::format("{}万", amount / wan);
    return LayerManage::subStringMoney(amount);
}

}  // namespace

std::string outcomeText(bool won, const std::string& opponent) {
    return (won ? "战胜了" : "你输给") + opponent;
}

std::string outcomeText(const FightResultData& fight) {
    return fight.dodged ? "对方闪避了" : outcomeText(fight.won, fight.opponent.name);
}

std::string loggedGains(const FightResultData& fight) {
    switch (fight.kind) {
        case FightKind::Tournament: return fmt::format("积分：{}  摇摇点：{}", fight.points, fight.shakePoints);
        case FightKind::UnionWar: return fmt::format("积分+{}", fight.points);
        default: return {};
    }
}

std::string gainsLine(const FightResultData& fight) {
    switch (fight.kind) {
        case FightKind::Tournament:
            // Tournament experience is appended when positive, so a zero leaves no trace in the
            // line.
            return loggedGains(fight) + (fight.experience > 0 ? fmt::format("  经验{}", fight.experience) : "");
        case FightKind::UnionWar: return loggedGains(fight);
        case FightKind::CloudAttic: return fmt::format("血{} 对手剩余血:{}", fight.blood, fight.opponentBlood);
        case FightKind::Ladder: return fmt::format("积分：{} 银两{} ", fight.points, silverText(fight.silver));
        default: return fmt::format("血{} 银两{} 经验+{}", fight.blood, silverText(fight.silver), fight.experience);
    }
}

}  // namespace bxxl
