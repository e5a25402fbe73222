#pragma once

#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace bxxl::driver {

// One line of a script, taken word by word. A text stands in double quotes, with the escapes of JSON.
// Whatever is not as asked for throws std::invalid_argument.
class CommandLine {
public:
    explicit CommandLine(std::string_view line);

    bool atEnd() const { return rest_.empty(); }
    bool atText() const { return rest_.starts_with('"'); }

    std::string word();
    std::string text();
    float number();
    int integer();
    engine::Point point();
    void expectEnd() const;

private:
    std::string_view take(size_t length);

    std::string_view rest_;
};

}  // namespace bxxl::driver
