#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Small settings that outlive the process, in one file under the writable path. Every change is written at once.
class UserDefaults {
public:
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);
};

UserDefaults& userDefaults();

const std::filesystem::path& writablePath();

// Replaces the file in one step, so that a crash leaves the old contents or the new. Only the owner can read it.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view contents);

}  // namespace engine
