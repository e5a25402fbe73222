#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "protocol/message_id.h"

// The static tables on the device: each file holds one answer as it came, id first.
namespace bxxl::TableCache {

// Keeps a successful answer in its table's file. Without storage it does nothing.
void save(std::string_view message);

// The saved answer, provided that it still reads as a whole table.
std::optional<std::string> load(MessageId answer);

}  // namespace bxxl::TableCache
