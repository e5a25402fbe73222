/*
 * Keeps small settings in memory and mirrors them to a JSON file. setWritablePath() tests a folder
 * by making a file in it, then has the settings loaded from there, so it comes before any setting
 * that should be kept. Getters read just the map; each setter updates the map and rewrites the
 * whole file through a draft that is renamed over it. With an empty file path the settings live in
 * memory only.
 */
#include "engine/user_defaults.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/instance.h"
#include "engine/log.h"

namespace engine {
namespace {

constexpr std::string_view DefaultsFileName = "user_defaults.json";

struct Writable {
    std::filesystem::path folder;
};

bool writeAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return false;
        // An interrupted write returns -1, which counts as 0 bytes here, so the loop tries the
        // same bytes again.
        contents.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return ::fsync(descriptor) == 0;
}

// Permission bits do not tell of a read-only or virtual file system; making a file does.
bool canWriteIn(const std::filesystem::path& folder) {
    std::string probe = folder / ".probe-XXXXXX";
    const int descriptor = ::mkstemp(probe.data());
    if (descriptor < 0) return false;
    ::close(descriptor);
    ::unlink(probe.c_str());
    return true;
}

}  // namespace

void UserDefaults::load(std::filesystem::path file) {
    file_ = std::move(file);
    values_.clear();
    std::error_code error;
    if (file_.empty() || !std::filesystem::exists(file_, error) || read()) return;
    // read() may fail halfway, with some values already filled in; they are dropped, so a damaged
    // file yields no settings at all.
    values_.clear();
    setFileAside();
}

bool UserDefaults::read() {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file_, error)) return false;
    // With exceptions off, bad JSON gives a discarded value, which is no object and so fails the
    // next test.
    const auto stored = nlohmann::json::parse(std::ifstream(file_), nullptr, false);
    if (!stored.is_object()) return false;
    for (auto entry = stored.begin(); entry != stored.end(); ++entry) {
        if (entry->is_boolean()) {
            values_[entry.key()] = entry->get<bool>();
        } else if (entry->is_number_integer()) {
            values_[entry.key()] = entry->get<int>();
        } else if (entry->is_string()) {
            values_[entry.key()] = entry->get<std::string>();
        } else {
            // One value of another type, such as null or 1.5, makes the whole file count as
            // damaged.
            return false;
        }
    }
    return true;
}

void UserDefaults::setFileAside() {
    std::error_code error;
    std::string aside = file_.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", file_.string(), number);
    }
    std::filesystem::rename(file_, aside, error);
    if (!error) return log("The settings file was damaged; it is kept as %s.", aside);
    log("The settings file %s is damaged and cannot be moved; settings will not be saved.", file_.string());
    // Without a path set() no longer writes, so the damaged file is not overwritten.
    file_.clear();
}

template <class T>
T UserDefaults::get(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    // A value stored under another type counts as absent: getInt() on a stored bool gives the
    // fallback.
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void UserDefaults::set(std::string_view key, Value value) {
    values_.insert_or_assign(std::string(key), std::move(value));
    if (file_.empty()) return;
    nlohmann::json stored;
    for (const auto& entry : values_) std::visit([&](const auto& held) { stored[entry.first] = held; }, entry.second);
    constexpr int Indent = 2;
    // The replace handler keeps dump() from throwing on text that is not valid UTF-8. A failed
    // save is only logged; the new value stays in memory.
    if (!writeFileAtomically(file_, stored.dump(Indent, ' ', false, nlohmann::json::error_handler_t::replace) + '\n')) {
        log("The settings could not be saved to %s.", file_.string());
    }
}

bool UserDefaults::getBool(std::string_view key, bool fallback) const {
    return get(key, fallback);
}

int UserDefaults::getInt(std::string_view key, int fallback) const {
    return get(key, fallback);
}

std::string UserDefaults::getString(std::string_view key, std::string_view fallback) const {
    return get(key, std::string(fallback));
}

void UserDefaults::setBool(std::string_view key, bool value) {
    set(key, value);
}

void UserDefaults::setInt(std::string_view key, int value) {
    set(key, value);
}

void UserDefaults::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

UserDefaults& userDefaults() {
    return instance<UserDefaults>();
}

const std::filesystem::path& writablePath() {
    return instance<Writable>().folder;
}

bool setWritablePath(const std::filesystem::path& folder) {
    if (!folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (!canWriteIn(folder)) return false;
    }
    instance<Writable>().folder = folder;
    userDefaults().load(folder.empty() ? folder : folder / DefaultsFileName);
    return true;
}

bool writeFileAtomically(const std::filesystem::path& file, std::string_view contents) {
    // The draft lies beside the file because rename() can replace a file only within one file
    // system.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = ::mkstemp(draft.data());
    if (descriptor < 0) return false;
    const bool written = writeAll(descriptor, contents);
    // close() comes first, so the descriptor is released even after a failed write.
    if (::close(descriptor) == 0 && written && ::rename(draft.c_str(), file.c_str()) == 0) return true;
    ::unlink(draft.c_str());
    return false;
}

}  // namespace engine
