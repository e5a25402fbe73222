#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bxxl {

// A frame is one message behind a header: its length (2 bytes), the length XOR the frame key (2), a flag (1),
// and the sum of its bytes (1).
inline constexpr size_t FrameHeaderSize = 6;
inline constexpr size_t MaxMessageSize = 0x7FFF;
inline constexpr uint16_t DefaultFrameKey = 0x5A3C;

// Frames are kept in strings; this views a written payload as one.
inline std::string_view asChars(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string packFrame(std::string_view message, uint16_t key);

// The message of a whole frame. Nothing when the check is wrong or the flag withholds it; the sum is not verified.
std::optional<std::string> unpackFrame(std::string_view frame, uint16_t key);

struct Frames {
    std::vector<std::string> whole;
    bool broken = false;  // an impossible length follows them, so the next frame cannot be found
};

// Cuts the whole frames off the front of the bytes received so far.
Frames takeFrames(std::string& received);

}  // namespace bxxl
