#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Small settings that outlive the process, in one file under the writable path. Every change is written at once.
class UserDefaults {
public:
    // Starts over from this file; a damaged one is set aside. With an empty path nothing is stored.
    void load(std::filesystem::path file);

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);

private:
    using Value = std::variant<bool, int, std::string>;

    template <class T>
    T get(std::string_view key, T fallback) const;
    void set(std::string_view key, Value value);
    bool read();
    void setFileAside();

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
};

UserDefaults& userDefaults();

const std::filesystem::path& writablePath();
// Makes the folder, if need be, and loads its defaults. False when it cannot be written to. Empty stands for none.
bool setWritablePath(const std::filesystem::path& folder);

// Replaces the file in one step, so that a crash leaves the old contents or the new. Only the owner can read it.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view contents);

}  // namespace engine
