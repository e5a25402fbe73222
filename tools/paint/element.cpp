/*
 * Looks up an element's options by name and converts them, with a fallback for those that are
 * absent.
 */
#include "tools/paint/element.h"

#include <cmath>

#include "tools/paint/lookup.h"

namespace paint {

// The view points into options or at the caller's fallback, so it lasts no longer than they do.
std::string_view Element::word(std::string_view option, std::string_view otherwise) const {
    const auto found = options.find(option);
    return found == options.end() ? otherwise : found->second;
}

double Element::number(std::string_view option, double otherwise) const {
    if (!has(option)) return otherwise;
    const auto value = parseNumber<double>(word(option));
    // An option that is present but malformed throws and does not fall back to otherwise.
    if (!value || !std::isfinite(*value)) throw std::runtime_error(std::string(option) + "= needs a number");
    return *value;
}

Color Element::color(Color otherwise, std::string_view option) const {
    return has(option) ? parseColor(word(option)) : otherwise;
}

}  // namespace paint
