#pragma once

#include "social/player_fights/fight_chance.h"

namespace bxxl {

struct PlayerSimpleData;

// Whether the player has the blood and the qi for a fight; if not, a box tells what is lacking, unless told not to.
bool isFitToFight(bool saysWhy = true);

// The fight that a list of players has started, from the tap to the end of the wait overlay.
class PlayerFight {
public:
    // Where a refused fight says what is lacking.
    enum class Shortages { OnRankingsAndChallenges, Everywhere };

    explicit PlayerFight(Shortages shortages = Shortages::OnRankingsAndChallenges) : shortages_(shortages) {}

    // A tap on a fight button. True when the fight has been asked for; the row then needs a new check.
    bool start(const PlayerSimpleData& opponent, const FightChance& chance);
    void netRecieve();
    // Closes the overlay once the answer has arrived.
    void tick();

private:
    enum class Progress { None, Sent, Answered };

    Shortages shortages_;
    Progress progress_ = Progress::None;
};

}  // namespace bxxl
