#pragma once

#include <cstdint>
#include <string>

namespace bxxl {

struct FightResultData_NET;

enum class FightKind : int32_t {
    Challenge,  // also a bounty, the gold attic and the marriage contest
    Tournament,
    CloudAttic,
    UnionWar,
    GateKeeper,
    Ladder,
};

enum class FightReward : int32_t { None, Weapon, Item };

// One side of a fight.
struct FighterData {
    int32_t id = 0;  // a role id; for a gate keeper, its 1-based place in the gate-keeper table
    std::string name;
    int32_t power = 0;
    int32_t friends = 0;
    int32_t attack = 0;
    int32_t defence = 0;
    std::string kungFuBonus;
    std::string unionBonus;
    std::string thirdText;  // not shown
};

// A fight as the result popup shows it.
struct FightResultData {
    // What every fight answer carries. Its handler adds the fields from `points` on.
    static FightResultData from(const FightResultData_NET& record, FightKind kind);

    bool dodged = false;
    bool won = false;
    int64_t silver = 0;  // negative when lost
    int32_t blood = 0;   // the player's change
    int32_t experience = 0;
    FighterData player;
    FighterData opponent;
    FightKind kind = FightKind::Challenge;

    int32_t points = 0;
    int32_t shakePoints = 0;    // tournament
    int32_t opponentBlood = 0;  // cloud attic: what the opponent has left
    FightReward reward = FightReward::None;
    std::string rewardWeaponCode;
    int32_t rewardItemId = 0;
};

}  // namespace bxxl
