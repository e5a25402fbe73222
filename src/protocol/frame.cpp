/*
 * Turns messages into frames and received bytes back into messages. packFrame puts the header
 * before a message. On the way in, takeFrames cuts complete frames off the buffer by their length
 * alone; unpackFrame then checks one frame and returns its message. Both header words are
 * big-endian.
 */
#include "protocol/frame.h"

#include <numeric>

namespace bxxl {
namespace {

constexpr size_t LengthOffset = 0;
constexpr size_t CheckOffset = 2;
constexpr size_t FlagOffset = 4;
constexpr char WithheldFlag = 1;

// The casts to uint8_t stop bytes from 0x80 up from sign-extending: 0x01 0x80 gives 0x0180.
uint16_t wordAt(std::string_view bytes, size_t offset) {
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[offset]) << 8 | static_cast<uint8_t>(bytes[offset + 1]));
}

void appendWord(std::string& bytes, uint16_t word) {
    bytes += static_cast<char>(word >> 8);
    bytes += static_cast<char>(word);
}

}  // namespace

std::string packFrame(std::string_view message, uint16_t key) {
    const auto length = static_cast<uint16_t>(message.size());
    std::string frame;
    frame.reserve(FrameHeaderSize + message.size());
    appendWord(frame, length);
    // With key 0x5A3C, a length of 5 is checked by 0x5A39.
    appendWord(frame, length ^ key);
    frame += '\0';
    frame += static_cast<char>(std::accumulate(message.begin(), message.end(), 0U));
    frame += message;
    return frame;
}

std::optional<std::string> unpackFrame(std::string_view frame, uint16_t key) {
    if (frame.size() < FrameHeaderSize) return std::nullopt;
    const uint16_t length = wordAt(frame, LengthOffset);
    if ((length ^ key) != wordAt(frame, CheckOffset) || frame[FlagOffset] == WithheldFlag) return std::nullopt;
    if (frame.size() < FrameHeaderSize + length) return std::nullopt;
    return std::string(frame.substr(FrameHeaderSize, length));
}

Frames takeFrames(std::string& received) {
    Frames frames;
    std::string_view left = received;
    while (left.size() >= sizeof(uint16_t)) {
        const size_t length = wordAt(left, LengthOffset);
        frames.broken = length == 0 || length > MaxMessageSize;
        if (frames.broken || left.size() < FrameHeaderSize + length) break;
        frames.whole.emplace_back(left.substr(0, FrameHeaderSize + length));
        left.remove_prefix(FrameHeaderSize + length);
    }
    // left views received, so the erase must wait for the loop's end. An incomplete tail stays for
    // the next call.
    received.erase(0, received.size() - left.size());
    return frames;
}

}  // namespace bxxl
