/*
 * Keeps a folder of painted pictures and composed sounds in step with a list of assets, remaking
 * what has changed. A ledger in the folder holds the digest each file was made from.
 * updateAssetFolder() compares it with the new digests, removes files that no asset names any
 * more, has several threads make the outdated ones, and writes the new ledger last. Written
 * earlier, the ledger would vouch for files that a failure had kept from being made.
 */
#include "tools/paint/asset_folder.h"

#include <atomic>
#include <fmt/format.h>
#include <future>
#include <thread>

#include "tools/paint/files.h"
#include "tools/paint/lookup.h"
#include "tools/paint/picture.h"
#include "tools/paint/random.h"
#include "tools/paint/sound.h"

namespace paint {
namespace {

namespace fs = std::filesystem;

// For each file that was made, a digest of what it was made from.
using Ledger = std::map<std::string, std::string>;
constexpr const char* ledgerName = ".painted";

Ledger readLedger(const fs::path& folder) {
    Ledger ledger;
    if (!fs::exists(folder / ledgerName)) return ledger;
    for (const std::string& line : split(readFile(folder / ledgerName), "\n")) {
        // A line that is not a file, a tab and a digest is dropped. If an asset still names that
        // file, it counts as outdated and is made again.
        if (const auto fields = split(line, "\t"); fields.size() == 2) ledger[fields[0]] = fields[1];
    }
    return ledger;
}

void writeLedger(const fs::path& folder, const Ledger& ledger) {
    std::string text;
    for (const auto& [file, digest] : ledger) text += fmt::format("{}\t{}\n", file, digest);
    writeFile(folder / ledgerName, text);
}

void make(const fs::path& folder, const Asset& asset) try {
    switch (asset.format) {
        case Format::Png: return writeFile(folder / asset.path, paintPicture(asset).png());
        case Format::Jpeg: return writeFile(folder / asset.path, paintPicture(asset).jpeg());
        case Format::Sound: return writeFile(folder / asset.path, composeSound(asset));
        case Format::Sheet: {
            const Sheet sheet = paintSheet(asset);
            writeFile(folder / asset.path, sheet.plist);
            // A sheet makes two files: the plist at its path, and the picture at the last of
            // files().
            return writeFile(folder / asset.files().back(), sheet.picture.png());
        }
    }
} catch (const std::exception& error) {
    throw std::runtime_error(asset.origin + ": " + error.what());
}

// The workers share one atomic counter, and each increment hands out a different index, so no
// asset is made twice. hardware_concurrency() may return 0, hence the minimum of one worker.
void makeAll(const fs::path& folder, const std::vector<const Asset*>& assets) {
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t i = next++; i < assets.size(); i = next++) make(folder, *assets[i]);
        });
    }
    // get() rethrows a worker's exception. The futures left over then wait for their threads when
    // the vector is destroyed, so nobody is still writing files when the caller starts to clean
    // up.
    for (auto& worker : workers) worker.get();
}

}  // namespace

void updateAssetFolder(const fs::path& folder, std::span<const Asset> assets, uint64_t painterVersion) {
    Ledger before = readLedger(folder);
    Ledger after;
    std::vector<const Asset*> outdated;
    for (const Asset& asset : assets) {
        const std::string digest = fmt::format("{:x}", hashOf(asset.recipe) ^ painterVersion);
        bool current = true;
        for (const std::string& file : asset.files()) {
            // For an unknown file before[file] adds an empty digest, which equals no hexadecimal
            // one. The removal loop below passes over that entry, because after holds the same
            // file.
            current = current && before[file] == digest && fs::exists(folder / file);
            after[file] = digest;
        }
        if (!current) outdated.push_back(&asset);
    }
    for (const auto& [file, digest] : before) {
        if (!after.contains(file)) fs::remove(folder / file);
    }
    try {
        makeAll(folder, outdated);
    } catch (const std::exception&) {
        // The ledger stays as it was, so nothing may remain that it does not describe.
        for (const Asset* asset : outdated) fs::remove(folder / asset->path);
        throw;
    }
    writeLedger(folder, after);
}

}  // namespace paint
