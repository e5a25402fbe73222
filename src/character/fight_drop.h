#pragma once

#include "protocol/streams.h"

namespace bxxl {

struct FightResultData;

// What a dropped weapon that the player already has takes from the answer.
enum class OwnedDrop { CountOnly, CountAndEquipped };

// The weapon or item that a fight may have dropped: stores it, and names it in the fight's result.
void takeFightDrop(CInputStream& in, FightResultData& fight, OwnedDrop rule = OwnedDrop::CountOnly);

}  // namespace bxxl
