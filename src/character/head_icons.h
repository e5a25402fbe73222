#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/default_head.h"

// Which picture stands for a role.
namespace bxxl {

// Whether a head key or head picture name names a picture: it is neither empty nor "0".
bool namesHead(std::string_view key);
// The picture of a head key from the server.
std::string headPathForKey(std::string_view key);

// The roles 1 to 6 are the game's own, one for each school, and have no picture to fetch.
bool isSchoolRole(int32_t roleId);
// The icon that lists show for those roles; the default head for a school outside 1 to 6.
std::string schoolIcon(int32_t school);

// The head beside a fight or guess-fist result: the fetched one, a school role's, the player's own, or the default.
std::string fighterHead(int32_t roleId);

}  // namespace bxxl
