#pragma once

#include "protocol/streams.h"

// The pieces that the answers of a member's deeds are made of. Each reads, stores and brings the hub's figures up to
// date.
namespace bxxl {

// The player's own member record.
void takeOwnMember(CInputStream& in);
// A role record, the union's detail and the player's own member record.
void takeRoleAndUnion(CInputStream& in);

}  // namespace bxxl
