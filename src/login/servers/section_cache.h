#pragma once

#include <string>
#include <string_view>

// The gateway's last server list, kept as the whole message for a start at which the gateway is slow.
namespace bxxl {

// Keeps the message as it came, failures and all, so that a replay behaves as the answer did.
void saveSectionCache(std::string_view message);
// Empty when the file is missing or too short to hold a message id.
std::string loadSectionCache();

}  // namespace bxxl
