#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace paint {

// Both throw on failure. Writing makes the folders that it needs.
std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace paint
