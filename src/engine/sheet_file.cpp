/*
 * Reads a .plist sprite sheet into a list of frames and the path of its picture. The property list
 * keeps a dictionary as key elements followed by their values, so a lookup finds a key and steps
 * to its next sibling. A lookup that fails gives an empty node, from which further lookups and
 * reads yield empty values, so only the file and the frame list are checked.
 */
#include "engine/sheet_file.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/assets.h"

namespace engine {
namespace {

pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view key) {
    for (const auto entry : dictionary.children("key")) {
        if (key == entry.child_value()) return entry.next_sibling();
    }
    return {};
}

// "{{x,y},{width,height}}"
Rect parseRect(std::string text) {
    // Turns the punctuation into blanks, so that "{{2,3},{40,50}}" reads as 2, 3, 40 and 50.
    std::ranges::replace_if(
        text, [](char c) { return c == '{' || c == '}' || c == ','; }, ' ');
    Rect rect;
    std::istringstream(text) >> rect.x >> rect.y >> rect.width >> rect.height;
    return rect;
}

// Each revision of the format has its own way of saying where a frame is.
Rect frameRect(pugi::xml_node frame) {
    for (const auto* key : {"frame", "textureRect"}) {
        if (const auto value = valueOf(frame, key)) return parseRect(value.child_value());
    }
    const auto number = [&](std::string_view key) { return valueOf(frame, key).text().as_double(); };
    return {number("x"), number("y"), number("width"), number("height")};
}

// The name with each number padded to one length, so that texts compare as their numbers do.
std::string sortKey(std::string_view name) {
    // "a2" becomes "a0000000002" and "a10" becomes "a0000000010", so a2 sorts first. Each round
    // takes a whole run of digits or one other byte; runs of ten or more stay as they are.
    constexpr size_t PaddedDigits = 10;
    std::string key;
    while (!name.empty()) {
        const size_t digits = std::min(name.find_first_not_of("0123456789"), name.size());
        if (digits > 0 && digits < PaddedDigits) key.append(PaddedDigits - digits, '0');
        const size_t taken = std::max<size_t>(digits, 1);
        key += name.substr(0, taken);
        name.remove_prefix(taken);
    }
    return key;
}

}  // namespace

std::optional<Sheet> readSheet(std::string_view plistPath) {
    const auto file = findAsset(plistPath);
    pugi::xml_document document;
    if (!file || !document.load_file(file->c_str())) return std::nullopt;
    const auto root = document.child("plist").child("dict");

    Sheet sheet;
    for (const auto key : valueOf(root, "frames").children("key")) {
        sheet.frames.push_back({key.child_value(), frameRect(key.next_sibling())});
    }
    if (sheet.frames.empty()) return std::nullopt;
    std::ranges::sort(sheet.frames, {}, [](const Sheet::Frame& frame) { return sortKey(frame.name); });

    std::filesystem::path picture(plistPath);
    // Without a name in the metadata "ui/a.plist" points to "ui/a.png"; with the name "b.png" it
    // points to "ui/b.png".
    const std::string_view named = valueOf(valueOf(root, "metadata"), "textureFileName").child_value();
    sheet.picture = named.empty() ? picture.replace_extension(".png") : picture.replace_filename(named);
    return sheet;
}

}  // namespace engine
