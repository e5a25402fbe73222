/*
 * Reads a command line from left to right, one argument per call, and throws std::invalid_argument
 * when the next one is missing or malformed. Between calls rest_ is empty or starts at an
 * argument, because take also removes the spaces that follow. It is a view, so the line must
 * outlive this object.
 */
#include "tools/driver/command_line.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace bxxl::driver {
namespace {

constexpr std::string_view Spaces = " \t\r";

template <class Number>
Number parse(const std::string& word, std::string_view kind) {
    Number value{};
    const char* const end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // The whole word must be used up, so 12px is refused, as is 3.5 for an integer. from_chars
    // accepts inf and nan, hence the check for finite values.
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        throw std::invalid_argument(fmt::format("{} is not {}", word, kind));
    }
    return value;
}

}  // namespace

CommandLine::CommandLine(std::string_view line) : rest_(line) {
    // Takes nothing, but drops leading spaces.
    take(0);
}

std::string_view CommandLine::take(size_t length) {
    const std::string_view taken = rest_.substr(0, length);
    // When only spaces are left the search gives npos, and min turns that into removing the rest.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(Spaces, taken.size()), rest_.size()));
    return taken;
}

std::string CommandLine::word() {
    if (atEnd()) throw std::invalid_argument("an argument is missing");
    return std::string(take(rest_.find_first_of(Spaces)));
}

std::string CommandLine::text() {
    if (!atText()) throw std::invalid_argument("a text in double quotes is missing");
    // Looks for the closing quote, jumping over a backslash together with the character after it.
    // A backslash at the very end carries close past the size, which the next check catches.
    size_t close = 1;
    while (close < rest_.size() && rest_[close] != '"') close += rest_[close] == '\\' ? 2 : 1;
    if (close >= rest_.size()) throw std::invalid_argument("the closing quote is missing");

    // The quotes are passed along, so the JSON parser decodes the escapes: "a\"b" gives a"b.
    const auto text = nlohmann::json::parse(take(close + 1), nullptr, /*allow_exceptions=*/false);
    if (!text.is_string()) throw std::invalid_argument("the text has a bad escape or is not UTF-8");
    return text.get<std::string>();
}

float CommandLine::number() {
    return parse<float>(word(), "a number");
}

int CommandLine::integer() {
    return parse<int>(word(), "a whole number");
}

engine::Point CommandLine::point() {
    // Braces guarantee evaluation from left to right, so x is read before y.
    return {number(), number()};
}

void CommandLine::expectEnd() const {
    if (!atEnd()) throw std::invalid_argument("there are too many arguments");
}

}  // namespace bxxl::driver
