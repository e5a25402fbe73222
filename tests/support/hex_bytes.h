#pragma once

#include <string>
#include <string_view>

#include "protocol/streams.h"

namespace bxxl {

// Literal bytes for a test: pairs of hexadecimal digits, and text between single quotes. Spaces only group.
// hexBytes("0139 0002 'ab'") is 01 39 00 02 61 62.
inline Bytes hexBytes(std::string_view source) {
    Bytes bytes;
    bool inText = false;
    for (size_t i = 0; i < source.size(); ++i) {
        if (source[i] == '\'') {
            inText = !inText;
        } else if (inText) {
            bytes.push_back(static_cast<uint8_t>(source[i]));
        } else if (source[i] != ' ') {
            bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(source.substr(i++, 2)), nullptr, 16)));
        }
    }
    return bytes;
}

}  // namespace bxxl
