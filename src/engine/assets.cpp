#include "engine/assets.h"

#include "engine/instance.h"

namespace engine {
namespace {

struct Assets {
    std::filesystem::path folder;
};

}  // namespace

void setAssetFolder(std::filesystem::path folder) {
    instance<Assets>().folder = std::move(folder);
}

std::optional<std::filesystem::path> findAsset(std::string_view path) {
    const auto& folder = instance<Assets>().folder;
    if (folder.empty() || path.empty() || path.find('\0') != std::string_view::npos) return std::nullopt;

    const auto relative = std::filesystem::path(path).lexically_normal();
    if (relative.is_absolute() || *relative.begin() == "..") return std::nullopt;

    auto file = folder / relative;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    return file;
}

bool assetExists(std::string_view path) {
    return findAsset(path).has_value();
}

}  // namespace engine
