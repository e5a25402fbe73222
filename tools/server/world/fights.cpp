/*
 * Decides a fight by comparing two numbers and fills the report; nothing changes until settleFight
 * applies that report to a role. The opponent is read but never paid or hurt here. A guard is a
 * role with just enough data to be such an opponent.
 */
#include "tools/server/world/fights.h"

namespace bxxl::practice::world {
namespace {

// Less than a newcomer's first level: the guide expects that to come with the first dig, after the first fight.
constexpr int32_t WinnersExp = 5, LosersExp = 3;
constexpr int32_t WinnersBlood = -10, LosersBlood = -30;
// The negative amounts go through Role's clamped give methods: a loser with 40 silver loses 40,
// though the report says -100.
constexpr int64_t WinnersSilver = 300, LosersSilver = -100;

std::string percent(float fraction) {
    return fmt::format("{:.0f}%", fraction * 100);
}

std::string unionBonus(const Role& role) {
    return role.attack.unionId != 0 ? "5%" : "0%";
}

}  // namespace

FightResultData_NET fightResult(const Role& role, const Role& opponent) {
    // A tie wins, and the opponent's attack plays no part: 60 beats a defence of 60.
    const bool won = role.attack.attack >= opponent.attack.defence;
    return {
        .value5 = won,
        .amount6 = won ? WinnersSilver : LosersSilver,
        .value7 = won ? WinnersBlood : LosersBlood,
        .value9 = won ? WinnersExp : LosersExp,

        .value10 = role.id(),
        .text11 = role.data.headKey,
        .text12 = role.data.nickname,
        .value13 = role.data.fightPower,
        .value14 = role.attack.friendCount,
        .value15 = role.attack.attack,
        .value16 = role.attack.defence,
        .text17 = percent(role.attack.rate6),
        .text18 = unionBonus(role),

        .value20 = opponent.id(),
        .text21 = opponent.data.headKey,
        .text22 = opponent.data.nickname,
        .value23 = opponent.data.fightPower,
        .value24 = opponent.attack.friendCount,
        .value25 = opponent.attack.attack,
        .value26 = opponent.attack.defence,
        .text27 = percent(opponent.attack.rate6),
        .text28 = unionBonus(opponent),
    };
}

// True when the experience raised the role a level.
bool settleFight(Role& role, const FightResultData_NET& result) {
    ++(result.value5 ? role.attack.value11 : role.attack.value12);
    role.giveSilver(result.amount6);
    role.giveBlood(result.value7);
    return role.giveExp(result.value9);
}

Role guard(int32_t id, std::string name, int32_t attack, int32_t defence) {
    Role role;
    // Integer division: attack 50 gives 1 + 2 = 3.
    role.data = {.roleId = id, .headKey = "0", .nickname = std::move(name), .fightPower = 1 + attack / 20};
    role.attack = {.attack = attack, .defence = defence};
    return role;
}

}  // namespace bxxl::practice::world
