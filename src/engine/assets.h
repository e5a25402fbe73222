#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

void setAssetFolder(std::filesystem::path folder);

// The file that an asset's path names. A path that leads out of the assets names none.
std::optional<std::filesystem::path> findAsset(std::string_view path);
bool assetExists(std::string_view path);

}  // namespace engine
