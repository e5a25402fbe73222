#pragma once

#include <filesystem>
#include <span>

#include "tools/paint/table.h"

namespace paint {

// Brings the folder up to date: makes the files whose rows are new or changed, and removes those whose rows are gone.
// A different `painterVersion` makes them all again. Throws "FILE:LINE: what is wrong" for a row that fails.
void updateAssetFolder(const std::filesystem::path& folder, std::span<const Asset> assets, uint64_t painterVersion);

}  // namespace paint
