#pragma once

#include <string>

#include "tools/paint/table.h"

namespace paint {

// The bytes of a WAV file: 16 bits, one channel.
std::string composeSound(const Asset& asset);

}  // namespace paint
