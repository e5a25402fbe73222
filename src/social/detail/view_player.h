#pragma once

#include <cstdint>
#include <string>

namespace bxxl {

// Asks for another player's detail. False, with nothing sent, for the player's own role.
bool askForDetail(int32_t roleId);
// Asks for it and switches from whichever screen is current, for lists that lie inside another screen.
void viewPlayer(int32_t roleId, const std::string& headPath);

}  // namespace bxxl
