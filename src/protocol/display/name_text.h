#pragma once

#include <string>
#include <string_view>

#include "engine/utf8.h"

namespace bxxl {

// A name or title from the server, cut to the length that the screens keep.
inline std::string cutName(std::string_view text) {
    constexpr size_t MaxNameBytes = 99;
    return engine::cutUtf8(text, MaxNameBytes);
}

}  // namespace bxxl
