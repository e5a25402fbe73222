#pragma once

#include "social/player_fights/fight_chance.h"

namespace bxxl {

struct PlayerSimpleData;

// The fight that a list of players has started, from the tap to the end of the wait overlay.
class PlayerFight {
public:
    // A tap on a fight button. True when the fight has been asked for; the row then needs a new check.
    bool start(const PlayerSimpleData& opponent, const FightChance& chance);
    void netRecieve();
    // Closes the overlay once the answer has arrived.
    void tick();

private:
    enum class Progress { None, Sent, Answered };

    Progress progress_ = Progress::None;
};

}  // namespace bxxl
