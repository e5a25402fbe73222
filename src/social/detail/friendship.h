#pragma once

#include <cstdint>

namespace bxxl {

// The guide's step at which the player is to make a friend.
inline constexpr int32_t MakeFriendStep = 106;

// Asks the server to make a player a friend.
void requestFriendship(int32_t roleId);
// Moves the guide on, if it is waiting for a friend to be made.
void finishMakeFriendStep();

}  // namespace bxxl
