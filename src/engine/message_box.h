#pragma once

#include <string_view>

namespace engine {

// The platform's plain notice: lies over the scene until it is dismissed.
void messageBox(std::string_view text, std::string_view title);

}  // namespace engine
