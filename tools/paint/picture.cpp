/*
 * Paints an asset's elements onto one image, in the order given, and arranges animation frames in
 * a sheet with a property list. Single pictures and sheets share one path: paintFrame runs each
 * element's style at one phase and then adjusts the colours for the state. The first element alone
 * decides the state, the frame numbers and their names, so an asset needs at least one element.
 */
#include "tools/paint/picture.h"

#include <fmt/format.h>

#include "tools/paint/lookup.h"
#include "tools/paint/style.h"

namespace paint {
namespace {

constexpr int frameGap = 2;  // keeps a scaled frame from showing its neighbour's edge

Color greyed(Color color) {
    // Brightness 0 becomes 0.08 and 1 becomes 0.82, so black and white both move towards the
    // middle.
    const double grey = 0.08 + 0.74 * color.brightness();
    return {grey, grey, grey, color.a};
}

Color lit(Color color) {
    return {color.r * 1.14 + 0.1, color.g * 1.1 + 0.07, color.b * 1.02 + 0.02, color.a};
}

void paintElement(Canvas& canvas, Element element, double phase) {
    element.phase = phase;
    element.box = element.box.inset(element.number("inset", 0));
    if (element.box.shortSide() <= 0) throw std::runtime_error("inset= leaves nothing to paint");
    const bool translucent = element.has("alpha");
    // The group gathers the whole element first, so that its overlapping parts do not show through
    // each other when it is faded as one.
    if (translucent) cairo_push_group(canvas.context());
    {
        const Canvas::Scope scope(canvas);
        // An element looks the same wherever it is put, so that pictures cut from one panorama join up.
        canvas.translate(element.box.at(0, 0));
        element.box = {0, 0, element.box.w, element.box.h};
        canvas.rotate(element.box.centre(), element.number("rotate", 0) * pi / 180);
        if (element.has("flip")) canvas.mirror(element.box.centre().x);
        styleOf(element).paint(canvas, element);
    }
    if (translucent) {
        cairo_pop_group_to_source(canvas.context());
        cairo_paint_with_alpha(canvas.context(), element.number("alpha", 1));
    }
    // A cairo context keeps its first error, so one check after each element catches a failed call
    // and names the style.
    if (const cairo_status_t status = cairo_status(canvas.context()); status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot paint {}: {}", element.style, cairo_status_to_string(status)));
    }
}

Image paintFrame(const Asset& asset, double phase) {
    Image image(asset.width, asset.height);
    Canvas canvas(image);
    bool showsPressed = false;
    for (const Element& element : asset.elements) {
        paintElement(canvas, element, phase);
        showsPressed |= styleOf(element).hasPressedForm;
    }
    const State state = asset.elements.front().state;
    if (state == State::Disabled) image.recolor(greyed);
    // An element with its own pressed form already shows the state, and lighting the picture too
    // would show it twice.
    if (state == State::Pressed && !showsPressed) image.recolor(lit);
    return image;
}

std::vector<std::string> frameNames(const Element& element) {
    const std::vector<std::string> range = split(element.word("frames"), "..");
    const auto first = parseNumber<uint8_t>(range.front());
    const auto last = parseNumber<uint8_t>(range.back());
    // split gives at least one piece, so front and back are valid before the size is checked.
    // Parsing as uint8_t limits frame numbers to 255.
    if (range.size() != 2 || !first || !last || *last < *first) throw std::runtime_error("a sheet needs frames=1..N");
    const std::vector<std::string> pattern = split(element.word("names", "%d.png"), "%d");
    if (pattern.size() != 2) throw std::runtime_error("names= needs one %d");
    std::vector<std::string> names;
    for (int n = *first; n <= *last; ++n) names.push_back(fmt::format("{}{}{}", pattern[0], n, pattern[1]));
    return names;
}

}  // namespace

Image paintPicture(const Asset& asset) {
    return paintFrame(asset, Element{}.phase);
}

Sheet paintSheet(const Asset& asset) {
    const std::vector<std::string> names = frameNames(asset.elements.front());
    const int count = static_cast<int>(names.size());
    // The grid is nearly square: 5 frames give 3 columns and (5 + 2) / 3 = 2 rows.
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const int rows = (count + columns - 1) / columns;
    Image picture(columns * (asset.width + frameGap), rows * (asset.height + frameGap));
    Canvas canvas(picture);
    std::string frames;
    for (int i = 0; i < count; ++i) {
        const int x = i % columns * (asset.width + frameGap);
        const int y = i / columns * (asset.height + frameGap);
        // Phases sit in the middle of equal slots: 4 frames get 0.125, 0.375, 0.625 and 0.875, so
        // neither 0 nor 1 is painted.
        canvas.draw(paintFrame(asset, (i + 0.5) / count), {static_cast<double>(x), static_cast<double>(y)});
        frames +=
            fmt::format("    <key>{}</key><dict><key>frame</key><string>{{{{{},{}}},{{{},{}}}}}</string></dict>\n",
                        names[i], x, y, asset.width, asset.height);
    }
    return {std::move(picture), fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
{}  </dict>
  <key>metadata</key><dict><key>textureFileName</key><string>{}</string></dict>
</dict></plist>
)",
                                            frames, std::filesystem::path(asset.files().back()).filename().string())};
}

}  // namespace paint
