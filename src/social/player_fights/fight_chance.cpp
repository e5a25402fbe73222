#include "social/player_fights/fight_chance.h"

#include "character/player_attribute.h"

namespace bxxl {

void FightChance::followOwnStrength() {
    if (!checked || (state != Open && state != NotNow)) return;
    state = g_Player.blood < LeastBlood || g_Player.gas < 1 ? NotNow : Open;
}

}  // namespace bxxl
