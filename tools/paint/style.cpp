/*
 * Finds the style that paints an element and checks the element's options against it. The styles
 * of all groups are joined into one table on first use, and lookups go through it. An unknown
 * style or option ends in an exception that lists the choices.
 */
#include "tools/paint/style.h"

#include <fmt/format.h>

#include "tools/paint/lookup.h"

namespace paint {

const Style& styleOf(const Element& element) {
    // A local static is built once even when several threads arrive together, and stays unchanged,
    // so references into it remain valid. Where two groups share a name, the earlier group wins.
    static const Styles styles = [] {
        Styles all;
        for (const Styles& group : {panelStyles(), controlStyles(), textStyles(), iconStyles(), figureStyles(),
                                    sceneryStyles(), groundsStyles(), buildingStyles(), effectStyles()}) {
            all.insert(all.end(), group.begin(), group.end());
        }
        return all;
    }();
    return named(styles, element.style, "style");
}

void checkStyle(const Element& element) {
    // The options open to each style join the style's own. Single spaces separate them, as
    // checkOptions splits there.
    checkOptions(element, fmt::format("{} color alpha rotate flip inset seed pressed disabled frames names pan",
                                      styleOf(element).options));
}

void checkOptions(const Element& element, std::string_view known) {
    const std::vector<std::string> names = split(known, " ");
    for (const auto& [option, value] : element.options) {
        if (std::find(names.begin(), names.end(), option) == names.end()) {
            throw std::runtime_error(
                fmt::format("{} has no option '{}'; choose from {}", element.style, option, known));
        }
    }
}

}  // namespace paint
