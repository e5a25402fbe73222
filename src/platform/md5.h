#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace bxxl {

// The RFC 1321 digest of a text, with which registrations are signed.
class MD5 {
public:
    explicit MD5(std::string_view text);

    // 32 lower-case hexadecimal characters.
    std::string hex() const;

private:
    std::array<uint8_t, 16> digest_{};
};

}  // namespace bxxl
