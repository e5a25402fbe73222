#pragma once

#include <string_view>
#include <vector>

#include "tools/paint/canvas.h"
#include "tools/paint/element.h"

namespace paint {

// A way of painting an element. art/README.md describes each.
struct Style {
    std::string_view name;
    void (*paint)(Canvas&, const Element&);
    std::string_view options;     // those beyond the common ones, separated by spaces
    bool hasPressedForm = false;  // otherwise a pressed picture is simply lit up
};

using Styles = std::vector<Style>;

// One group for each file in styles/.
Styles panelStyles();
Styles controlStyles();
Styles textStyles();
Styles iconStyles();
Styles figureStyles();
Styles sceneryStyles();
Styles groundsStyles();
Styles buildingStyles();
Styles effectStyles();

const Style& styleOf(const Element& element);

// Throws for an unknown style, or an option that the style does not have.
void checkStyle(const Element& element);
// Throws for an option that is not among these, which are separated by spaces.
void checkOptions(const Element& element, std::string_view known);

}  // namespace paint
