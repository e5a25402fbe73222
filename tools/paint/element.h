#pragma once

#include <map>
#include <string>
#include <string_view>

#include "tools/paint/color.h"
#include "tools/paint/geometry.h"

namespace paint {

enum class State { Normal, Pressed, Disabled };

// One thing that a row asks for: a style in a box, with its caption and options.
struct Element {
    std::string style;
    std::string caption;
    std::map<std::string, std::string, std::less<>> options;  // a flag has an empty value
    Box box;
    State state = State::Normal;
    uint64_t seed = 0;
    double phase = 0.5;  // how far a sheet's animation has come, from 0 to just under 1

    bool pressed() const { return state == State::Pressed; }
    bool has(std::string_view option) const { return options.contains(option); }
    std::string_view word(std::string_view option, std::string_view otherwise = {}) const;
    // These throw for a value of the wrong form.
    double number(std::string_view option, double otherwise) const;
    Color color(Color otherwise, std::string_view option = "color") const;
};

}  // namespace paint
