#pragma once

#include "platform/platform_listener.h"

namespace bxxl {

// Delivers the role's head picture to the target at once if the session knows it; otherwise asks the server, whose
// answer delivers it.
void getUseHead(int roleId, HeadTarget target);

// Hands a picture to whoever waits for it.
void deliverHead(HeadTarget target, int roleId, const std::string& path);

}  // namespace bxxl
