#pragma once

#include <functional>

#include "tools/driver/line_reader.h"
#include "tools/driver/player.h"

namespace bxxl::driver {

// Has a player carry out commands, one a line, and answers each with one line of JSON.
// Empty lines and those that begin with # are passed over.
class Script {
public:
    using Output = std::function<void(std::string_view answer)>;

    Script(LineReader lines, Player& player, Output output);

    // Plays the next command, if one has arrived. False once the script is over.
    bool step();
    bool failed() const { return failed_; }

private:
    std::optional<std::string> nextCommand();
    void answer(std::string_view command);

    LineReader lines_;
    Player& player_;
    Output output_;
    bool failed_ = false;
};

}  // namespace bxxl::driver
