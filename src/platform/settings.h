#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/frame.h"

namespace bxxl {

// Where the server list comes from.
struct Gateway {
    std::string host = "127.0.0.1";
    uint16_t port = 9999;
};

// What differs from one deployment to the next. The defaults suit the practice server.
struct Settings {
    Gateway gateway;
    uint16_t frameKey = DefaultFrameKey;
    std::string signingKey = "practice";   // signs registrations
    std::string cipherKey = "mebravotun";  // for Encode()
    int platformId = 1;  // these two are what the desktop Java side reports; the game asks getPlatId(), getChannelId()
    int channelId = 0;
    std::string serviceQq;  // customer service, shown on the recharge pages
    std::string servicePhone;
    std::string playerGroup;  // the official player group's number, asked into by the ticker; none when empty
};

inline constexpr const char* GatewayForm = "HOST or HOST:PORT, with a port from 1 to 65535";

std::optional<Gateway> parseGateway(std::string_view text);

// The value of a variable, or null.
using Environment = std::function<const char*(const char* name)>;

// Applies the BXXL_ variables that are set and not empty. Returns what is wrong, in one line, or an empty text.
[[nodiscard]] std::string readSettings(Settings& into);
[[nodiscard]] std::string readSettings(Settings& into, const Environment& environment);

// Those of the running application.
const Settings& settings();
void setSettings(Settings settings);

}  // namespace bxxl
