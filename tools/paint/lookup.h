/*
 * Small helpers for reading tables and options: finding an entry by its name, parsing a number and
 * cutting text apart.
 */
#pragma once

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace paint {

// The entry of a table that has this name. The error for an unknown one lists the choices.
template <class Table>
const auto& named(const Table& table, std::string_view name, std::string_view what) {
    // The first match wins, and the result refers into the table, which has to outlive it.
    for (const auto& entry : table) {
        if (entry.name == name) return entry;
    }
    std::string message = "unknown " + std::string(what) + " '" + std::string(name) + "'; choose from";
    for (const auto& entry : table) message += " " + std::string(entry.name);
    throw std::runtime_error(message);
}

template <class Number, class... Base>
std::optional<Number> parseNumber(std::string_view text, Base... base) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    // The number must fill the whole text, so "12x", " 12" and "" are refused, as is "300" for a
    // uint8_t.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Empty pieces are kept.
inline std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size())) {
        pieces.emplace_back(text.substr(0, end));
    }
    // There is at least one piece, even for an empty text, so callers may take front() and back().
    pieces.emplace_back(text);
    return pieces;
}

}  // namespace paint
