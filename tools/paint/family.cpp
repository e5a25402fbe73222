/*
 * Writes out the short forms that let one row stand for a family of assets. expandLists() handles
 * braces, where all lists of a row advance together, and expandStates() handles the square
 * brackets in a path, where the position decides the state. Both find their brackets with cut()
 * and throw when the text is inconsistent.
 */
#include "tools/paint/family.h"

#include <fmt/format.h>

#include "tools/paint/lookup.h"

namespace paint {
namespace {

constexpr int longestRange = 1000;

// A text cut at its first pair of brackets.
struct Bracketed {
    std::string_view before;
    std::string_view inside;
    std::string_view after;
};

// Without an opening bracket there is nothing to cut. The search for the closing one starts at the
// opening one and takes the nearest, so brackets cannot be nested.
std::optional<Bracketed> cut(std::string_view text, char opening, char closing) {
    const size_t from = text.find(opening);
    if (from == text.npos) return std::nullopt;
    const size_t to = text.find(closing, from);
    if (to == text.npos) throw std::runtime_error(fmt::format("'{}' without '{}'", opening, closing));
    return Bracketed{text.substr(0, from), text.substr(from + 1, to - from - 1), text.substr(to + 1)};
}

std::vector<std::string> itemsOf(std::string_view list) {
    std::vector<std::string> items;
    for (const std::string& item : split(list, ",")) {
        const std::vector<std::string> ends = split(item, "..");
        const auto first = parseNumber<int>(ends.front());
        const auto last = parseNumber<int>(ends.back());
        // An item without ".." has a single piece, which is both front and back. It is kept as
        // written, as is one like "a..b" whose ends are not numbers.
        if (ends.size() != 2 || !first || !last) {
            items.push_back(item);
            continue;
        }
        // 0..999 has 1000 numbers and passes, 0..1000 does not. Negative starts are ruled out
        // first, so the subtraction cannot overflow.
        if (*first < 0 || *last < *first || *last - *first >= longestRange)
            throw std::runtime_error("bad range " + item);
        // Numbers are padded to the width of the first as written: 08..11 gives 08, 09, 10, 11.
        // Counting the offset keeps n small even when the range ends at the largest int.
        for (int n = 0; n <= *last - *first; ++n)
            items.push_back(fmt::format("{:0{}}", *first + n, ends.front().size()));
    }
    return items;
}

}  // namespace

std::vector<std::string> expandLists(std::string_view row) {
    std::vector<std::string> rows;
    for (; const auto list = cut(row, '{', '}'); row = list->after) {
        const std::vector<std::string> items = itemsOf(list->inside);
        if (rows.empty()) rows.resize(items.size());
        // The first list fixes the number of rows, and later ones have to match it:
        // "a{1..2}b{x,y}" gives "a1bx" and "a2by".
        if (items.size() != rows.size()) {
            throw std::runtime_error(
                fmt::format("{{{}}} has {} items, the first list {}", list->inside, items.size(), rows.size()));
        }
        for (size_t i = 0; i < rows.size(); ++i) rows[i].append(list->before).append(items[i]);
    }
    // A row without lists yields itself, once. After the loop, row holds the text behind the last
    // list.
    if (rows.empty()) rows.emplace_back();
    for (std::string& member : rows) member += row;
    return rows;
}

std::vector<Form> expandStates(std::string_view path) {
    const auto list = cut(path, '[', ']');
    if (!list) return {{std::string(path), State::Normal}};
    constexpr State states[] = {State::Normal, State::Pressed, State::Disabled};
    const std::vector<std::string> names = split(list->inside, ",");
    if (names.size() > std::size(states)) throw std::runtime_error("[] takes at most normal, pressed and disabled");
    std::vector<Form> forms;
    for (size_t i = 0; i < names.size(); ++i) {
        // A "-" still uses up its position: "b[1,-,3].png" gives b1.png as Normal and b3.png as
        // Disabled.
        if (names[i] != "-") forms.push_back({fmt::format("{}{}{}", list->before, names[i], list->after), states[i]});
    }
    return forms;
}

}  // namespace paint
