#pragma once

#include "protocol/streams.h"

// The pieces that many answers are made of. Each reads its records, stores them and tells the player record or screens.
namespace bxxl {

class GainsText;

// The int that says whether something happened, or whether an optional piece follows.
bool readFlag(CInputStream& in);

// A role record, then updatePlayerRoleAttribute.
void takeRole(CInputStream& in);
// An attack record, then updatePlayerAttackAttribute.
void takeAttack(CInputStream& in);
// A role record and an attack record, then updatePlayerAttribute.
void takeRoleAndAttack(CInputStream& in);

// A counted list of weapons, each through changePopupWeaponData, and named in `gains` if that is given.
void takeWeapons(CInputStream& in, GainsText* gains = nullptr);
// The same through changeWeaponData, which redraws nothing.
void takeWeaponsQuietly(CInputStream& in);
// A counted list of weapons that were used up: only the owned counts of those that the player has change.
void takeSpentWeapons(CInputStream& in);

// One item into the bag; returns its id. Neither this nor takeItems redraws the package.
int32_t takeItem(CInputStream& in);
// A counted list of items into the bag, named in `gains` if that is given.
void takeItems(CInputStream& in, GainsText* gains = nullptr);

// The body of a reward: weapons gained, further weapon changes, items gained.
void takeRewards(CInputStream& in, GainsText& gains);

}  // namespace bxxl
