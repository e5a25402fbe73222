/*
 * Turns the text tables of a folder into a list of assets to make. Lines are joined into rows, a
 * row is expanded into its members and their states, and each result is split into words and
 * parsed into an asset with one or more elements. Parsing functions throw plain messages, to which
 * `readTable` adds the table and line. File names are compared last, once all tables are in,
 * because a clash may lie between two tables.
 */
#include "tools/paint/table.h"

#include <fmt/format.h>
#include <set>
#include <span>

#include "tools/paint/family.h"
#include "tools/paint/files.h"
#include "tools/paint/lookup.h"
#include "tools/paint/random.h"
#include "tools/paint/style.h"

namespace paint {
namespace {

// In pixels, for either side of a picture and of any element in it.
constexpr int longestSide = 4096;
// In seconds, itself still allowed.
constexpr double longestSound = 120;

struct Extension {
    std::string_view name;
    Format format;
};

// The extension alone decides the format, and with it whether a row gives a size or a length.
constexpr Extension extensions[] = {{".png", Format::Png},
                                    {".jpg", Format::Jpeg},
                                    {".plist", Format::Sheet},
                                    {".wav", Format::Sound},
                                    {".mp3", Format::Sound}};

struct Word {
    std::string text;
    // Marks a word as a caption even if it starts with a lower-case letter, which would otherwise
    // make it an option.
    bool quoted = false;
};

using Words = std::vector<Word>;

// The words of a row, in the groups that '|' separates.
std::vector<Words> scan(std::string_view row) {
    constexpr std::string_view blanks = " \t\r";
    // There is at least one group even for an empty row, so callers may use front(). Groups after
    // a '|' can be empty.
    std::vector<Words> groups(1);
    for (size_t at = 0; (at = row.find_first_not_of(blanks, at)) != row.npos;) {
        if (row[at] == '|') {
            groups.emplace_back();
            ++at;
        } else if (row[at] == '"') {
            // Blanks and '|' lose their meaning up to the next quotation mark, which cannot itself
            // be escaped.
            const size_t end = row.find('"', at + 1);
            if (end == row.npos) throw std::runtime_error("a quotation mark is not closed");
            groups.back().push_back({std::string(row.substr(at + 1, end - at - 1)), true});
            at = end + 1;
        } else {
            // Quotation marks count only at the start of a word, so an option's value cannot
            // contain blanks. At the end of the row `end` is npos, which takes the rest and stops
            // the loop.
            const size_t end = row.find_first_of(" \t\r|", at);
            groups.back().push_back({std::string(row.substr(at, end - at))});
            at = end;
        }
    }
    return groups;
}

std::optional<Point> parsePair(std::string_view text, std::string_view separator) {
    const std::vector<std::string> parts = split(text, separator);
    const auto x = parseNumber<int>(parts.front());
    const auto y = parseNumber<int>(parts.back());
    // The count matters because only the first and last parts are parsed: 1x2x3 would otherwise
    // pass as 1 and 3.
    if (parts.size() != 2 || !x || !y) return std::nullopt;
    return Point{static_cast<double>(*x), static_cast<double>(*y)};
}

// Accepts whole numbers from 1 to `longestSide`. The box lies at the origin, which `parsePlace`
// relies on when it moves it.
Box parseSize(const std::string& text) {
    const auto size = parsePair(text, "x");
    if (!size || std::min(size->x, size->y) < 1 || std::max(size->x, size->y) > longestSide) {
        throw std::runtime_error("bad size '" + text + "'; write it like 120x48");
    }
    return {0, 0, size->x, size->y};
}

double parseSeconds(const std::string& text) {
    const auto seconds = text.ends_with('s') ? parseNumber<double>(text.substr(0, text.size() - 1)) : std::nullopt;
    // Written as a negated range so that a NaN, which fails every comparison, is refused too.
    if (!seconds || !(*seconds > 0 && *seconds <= longestSound)) {
        throw std::runtime_error("bad length '" + text + "'; write it like 0.5s");
    }
    return *seconds;
}

// "X,Y" is the bottom left corner and "@X,Y" the centre, with y up.
Box parsePlace(const std::string& text, Box size, int pictureHeight) {
    const bool centred = text.starts_with('@');
    const auto place = parsePair(text.substr(centred ? 1 : 0), ",");
    if (!place) throw std::runtime_error("bad place '" + text + "'; write it like 10,20 or @10,20");
    if (centred) return Box::around({place->x, pictureHeight - place->y}, size.w, size.h);
    // Boxes count y from the top: in a picture 100 high, a 20x10 element at 5,8 gets its top at
    // 100 - 8 - 10 = 82.
    return size.moved(place->x, pictureHeight - place->y - size.h);
}

// STYLE [CAPTION] [OPTION...]. Options start with a lower-case letter, so other captions need no quotation marks.
Element parseElement(std::span<const Word> words, Box box) {
    // Needs at least one word; both callers' paths check the word count first.
    Element element{.style = words.front().text, .box = box};
    for (const Word& word : words.subspan(1)) {
        // `quoted` must be tested first, since "" gives a word with no first letter. Unquoted
        // words are never empty.
        if (!word.quoted && word.text.front() >= 'a' && word.text.front() <= 'z') {
            const size_t equals = word.text.find('=');
            // An option without '=' is stored with an empty value, and a repeated one replaces the
            // earlier.
            element.options[word.text.substr(0, equals)] = equals == word.text.npos ? "" : word.text.substr(equals + 1);
        } else if (element.caption.empty()) {
            // A backslash followed by n in the table becomes a line break.
            element.caption = fmt::format("{}", fmt::join(split(word.text, "\\n"), "\n"));
        } else {
            throw std::runtime_error("a second caption '" + word.text + "'; put one with spaces in quotation marks");
        }
    }
    return element;
}

Asset parseAsset(const std::vector<Words>& groups, const Form& form, const std::string& familyPath) {
    const std::filesystem::path path = form.path;
    // A leading .. needs its own test, because ../a.png is already in normal form. Paths such as
    // a/../b.png fail the comparison.
    if (path.is_absolute() || path != path.lexically_normal() || form.path.starts_with("..")) {
        throw std::runtime_error("the path '" + form.path + "' must be plain and stay inside the assets");
    }
    Asset asset{.path = form.path, .format = named(extensions, path.extension().string(), "extension").format};
    const std::span<const Word> head = groups.front();
    Box whole;
    if (asset.format == Format::Sound) {
        asset.seconds = parseSeconds(head[1].text);
    } else {
        whole = parseSize(head[1].text);
        // The size must be known before the later groups are parsed, because `parsePlace` measures
        // y from the picture's bottom.
        asset.width = static_cast<int>(whole.w);
        asset.height = static_cast<int>(whole.h);
    }
    asset.elements.push_back(parseElement(head.subspan(2), whole));
    for (const std::span<const Word> words : std::span(groups).subspan(1)) {
        if (words.size() < 3) throw std::runtime_error("after '|' come a place, a size and a style");
        asset.elements.push_back(
            parseElement(words.subspan(2), parsePlace(words[0].text, parseSize(words[1].text), asset.height)));
    }
    // The first element's options also steer the whole asset: its `pan` moves all elements left.
    const Element& first = asset.elements.front();
    // All states of a family share the first form's path and so the same random choices. With
    // `pan` the seed comes from the option instead, so different files can show parts of the same
    // scene.
    const uint64_t seed = hashOf(first.has("pan") ? first.word("seed") : familyPath);
    const double pan = first.number("pan", 0);
    uint64_t position = 0;
    for (Element& element : asset.elements) {
        if (asset.format != Format::Sound) checkStyle(element);
        // Only elements without their own seed advance the position: if the second of three has
        // one, the others get seed and seed + 1.
        element.seed = element.has("seed") ? hashOf(element.word("seed")) : seed + position++;
        element.box.x -= pan;
        // `disabled` wins over `pressed`, and either wins over the state from the path.
        element.state = element.has("disabled")  ? State::Disabled
                        : element.has("pressed") ? State::Pressed
                                                 : form.state;
    }
    return asset;
}

void readRow(std::string_view row, const std::string& origin, std::vector<Asset>& assets) {
    for (const std::string& member : expandLists(row)) {
        const std::vector<Words> groups = scan(member);
        // `parseAsset` takes the size and the style from this group without checking again.
        if (groups.front().size() < 3) throw std::runtime_error("a row needs a path, a size and a style");
        const std::vector<Form> forms = expandStates(groups.front().front().text);
        for (const Form& form : forms) {
            Asset& asset = assets.emplace_back(parseAsset(groups, form, forms.front().path));
            asset.origin = origin;
            // The row after its lists are expanded, so members of one row have different recipes
            // but the same origin.
            asset.recipe = member;
        }
    }
}

void readTable(const std::filesystem::path& table, std::vector<Asset>& assets) {
    const std::vector<std::string> lines = split(readFile(table), "\n");
    for (size_t line = 0; line < lines.size();) {
        // Stepping on before `origin` is built makes the reported number count from 1 and point at
        // the row's first line.
        std::string row = lines[line++];
        const std::string origin = fmt::format("{}:{}", table.string(), line);
        while (line < lines.size() && lines[line].starts_with('|')) row += ' ' + lines[line++];
        const size_t first = row.find_first_not_of(" \t\r");
        // Tested after the joining, so a '#' before a row also drops the '|' lines that continue
        // it.
        if (first == row.npos || row[first] == '#') continue;
        try {
            readRow(row, origin, assets);
        } catch (const std::exception& error) {
            throw std::runtime_error(origin + ": " + error.what());
        }
    }
}

void checkUnique(const std::vector<Asset>& assets) {
    std::map<std::string, std::string> origins;
    for (const Asset& asset : assets) {
        for (const std::string& file : asset.files()) {
            // A failed emplace keeps the earlier entry, so the message can name both places.
            if (const auto [first, added] = origins.emplace(file, asset.origin); !added) {
                throw std::runtime_error(
                    fmt::format("{}: {} is already given at {}", asset.origin, file, first->second));
            }
        }
    }
}

}  // namespace

std::vector<std::string> Asset::files() const {
    if (format != Format::Sheet) return {path};
    // A sheet also claims the picture beside it, so a.plist clashes with a row for a.png.
    return {path, std::filesystem::path(path).replace_extension(".png").string()};
}

std::vector<Asset> readTables(const std::filesystem::path& folder) {
    // A directory is listed in no fixed order; the set sorts the tables, which keeps the order of
    // assets the same between runs.
    std::set<std::filesystem::path> tables;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".txt") tables.insert(entry.path());
    }
    std::vector<Asset> assets;
    for (const auto& table : tables) readTable(table, assets);
    checkUnique(assets);
    return assets;
}

}  // namespace paint
