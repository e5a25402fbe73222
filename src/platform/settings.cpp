/*
 * Keeps the application's settings in one shared object and fills a Settings from environment
 * variables. readSettings() walks the table Variables, whose rows pair a name with the function
 * that checks and stores its text, and stops at the first refusal. It changes only the Settings
 * passed in; setSettings() makes one current.
 */
#include "platform/settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fmt/format.h>

namespace bxxl {
namespace {

constexpr size_t SigningKeyLength = 8;

// Accepts a text only if all of it is a number that fits: "0x1F" gives 31, while "12a", "-5", "0x"
// and, for a uint16_t, "65536" are refused.
template <class Number>
bool readNumber(std::string_view text, Number& into) {
    const bool hex = text.starts_with("0x") || text.starts_with("0X");
    if (hex) text.remove_prefix(2);
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, into, hex ? 16 : 10);
    return error == std::errc{} && stop == end && !text.starts_with('-');
}

// The field is a template argument, so each instance is a plain function that fits the pointer in
// Variable.
template <auto Field>
bool number(std::string_view text, Settings& into) {
    return readNumber(text, into.*Field);
}

template <auto Field>
bool anyText(std::string_view text, Settings& into) {
    into.*Field = text;
    return true;
}

// A refused text leaves the previous gateway whole.
bool gateway(std::string_view text, Settings& into) {
    const auto parsed = parseGateway(text);
    if (parsed) into.gateway = *parsed;
    return parsed.has_value();
}

bool signingKey(std::string_view text, Settings& into) {
    into.signingKey = text;
    return text.size() == SigningKeyLength;
}

struct Variable {
    const char* name;
    bool (*read)(std::string_view text, Settings& into);
    const char* expected = "";
};

constexpr Variable Variables[] = {
    {"BXXL_GATEWAY", gateway, GatewayForm},
    {"BXXL_FRAME_KEY", number<&Settings::frameKey>, "a number from 0 to 65535, decimal or with 0x"},
    {"BXXL_SIGNING_KEY", signingKey, "8 characters long"},
    {"BXXL_CIPHER_KEY", anyText<&Settings::cipherKey>},
    {"BXXL_PLATFORM_ID", number<&Settings::platformId>, "a whole number, 0 or more"},
    {"BXXL_CHANNEL_ID", number<&Settings::channelId>, "a whole number, 0 or more"},
    {"BXXL_SERVICE_QQ", anyText<&Settings::serviceQq>},
    {"BXXL_SERVICE_PHONE", anyText<&Settings::servicePhone>},
    {"BXXL_PLAYER_GROUP", anyText<&Settings::playerGroup>},
};

Settings& current() {
    static Settings settings;
    return settings;
}

}  // namespace

std::optional<Gateway> parseGateway(std::string_view text) {
    const size_t colon = text.find(':');
    Gateway gateway{.host = std::string(text.substr(0, colon))};
    // The parameter is unsigned because std::isalnum() is undefined for negative characters other
    // than EOF.
    const auto inHostName = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == '_'; };
    if (gateway.host.empty() || !std::ranges::all_of(gateway.host, inHostName)) return std::nullopt;
    // Without a colon the default port 9999 stays. "host:" and "host:0" are refused, and
    // "host:0x50" gives port 80.
    if (colon != text.npos && (!readNumber(text.substr(colon + 1), gateway.port) || gateway.port == 0)) {
        return std::nullopt;
    }
    return gateway;
}

std::string readSettings(Settings& into) {
    return readSettings(into, [](const char* name) { return std::getenv(name); });
}

std::string readSettings(Settings& into, const Environment& environment) {
    // Rows read before a refused one stay applied, so after an error the settings may be partly
    // changed.
    for (const Variable& variable : Variables) {
        const char* text = environment(variable.name);
        // The value stays out of the message: it may be a key.
        if (text && *text && !variable.read(text, into)) {
            return fmt::format("{} must be {}", variable.name, variable.expected);
        }
    }
    return {};
}

const Settings& settings() {
    return current();
}

// Assigns to the same object, so references obtained earlier from settings() show the new values.
void setSettings(Settings settings) {
    current() = std::move(settings);
}

}  // namespace bxxl
