#pragma once

#include "tools/server/server.h"

namespace bxxl {

// Passes over the login screens: leaves the launched game on the loading screen, logged in as one of the server's
// roles.
void beginLoading(practice::Server& server, int32_t roleId);

}  // namespace bxxl
