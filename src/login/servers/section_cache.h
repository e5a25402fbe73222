#pragma once

#include <string>
#include <string_view>

// The gateway's last server list, kept as the whole message for a start at which the gateway is slow.
namespace bxxl {

// Keeps the earlier list when the message is a failure.
void saveSectionCache(std::string_view message);
// Empty unless the file holds a whole list.
std::string loadSectionCache();

}  // namespace bxxl
