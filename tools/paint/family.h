#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/paint/element.h"

namespace paint {

// Writes out a row's lists, "{a,b,c}" and "{1..3}", which advance together: one row for each position.
std::vector<std::string> expandLists(std::string_view row);

struct Form {
    std::string path;
    State state;
};

// Writes out a path's "[normal,pressed,disabled]" name parts. A "-" leaves that form out.
std::vector<Form> expandStates(std::string_view path);

}  // namespace paint
