/*
 * Lays out text in a box and paints it as scaled glyph outlines. The text is broken into lines,
 * the font size shrinks until they fit, and then the lines are painted one by one. Each
 * character's outline is traced once at a fixed size and kept for the whole run, so lines hold
 * plain pointers to shared glyphs. Widths and advances count in font sizes and become pixels only
 * when multiplied by the size.
 */
#include "tools/paint/lettering.h"

#include <map>
#include <mutex>

#include "tools/paint/lookup.h"

namespace paint {
namespace {

constexpr const char* fontName = "LXGW WenKai";
constexpr double outlineSize = 256;        // the font size at which outlines are kept
constexpr double middleToBaseline = 0.36;  // of a Chinese character, in font sizes

struct Glyph {
    std::shared_ptr<cairo_path_t> outline;
    double advance = 0;
};

using Line = std::vector<const Glyph*>;

Glyph trace(const std::string& character) {
    Image image(1, 1);
    const Canvas canvas(image);
    cairo_t* context = canvas.context();
    const std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
        cairo_font_options_create(), cairo_font_options_destroy);
    // Hinting would bend the outlines to the pixel grid of this one size, and they are scaled to
    // others.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(context, options.get());
    cairo_select_font_face(context, fontName, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context, outlineSize);

    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(context), 0, 0, character.c_str(), -1, &glyphs, &count,
                                     nullptr, nullptr, nullptr);
    const std::unique_ptr<cairo_glyph_t, decltype(&cairo_glyph_free)> owner(glyphs, cairo_glyph_free);
    // Glyph 0 is the font's placeholder for characters that it lacks.
    if (count != 1 || glyphs->index == 0) {
        throw std::runtime_error("cannot write '" + character + "': the font " + fontName + " lacks it or is missing");
    }
    cairo_text_extents_t extents;
    cairo_glyph_extents(context, glyphs, 1, &extents);
    cairo_glyph_path(context, glyphs, 1);
    return {{cairo_copy_path(context), cairo_path_destroy}, extents.x_advance / outlineSize};
}

// The painting threads share outlines, and never the font itself.
const Glyph& glyphFor(const std::string& character) {
    static std::mutex mutex;
    static std::map<std::string, Glyph> glyphs;
    const std::lock_guard lock(mutex);
    const auto known = glyphs.find(character);
    // Map entries stay in place when others are added, so the references remain valid without the
    // lock. The right side of the assignment runs first, so a trace that throws leaves no empty
    // entry behind.
    return known != glyphs.end() ? known->second : glyphs[character] = trace(character);
}

double widthOf(const Line& line, double spacing) {
    double width = -spacing;
    for (const Glyph* glyph : line) width += glyph->advance + spacing;
    return width;
}

std::vector<Line> breakLines(std::string_view text, double boxWidth, const Lettering& lettering) {
    std::vector<Line> lines(1);
    for (const std::string& character : characters(text)) {
        const bool mayStartLine = std::string_view("，。！？；：、").find(character) == std::string_view::npos;
        // The 2 leaves room for this character and for a punctuation mark after it, which may not
        // start a line. At size 20 in a box 200 wide, full-width characters break before the
        // tenth, and a mark still fits as the tenth.
        const bool full = lettering.vertical ? !lines.back().empty()
                                             : lettering.wrap && mayStartLine &&
                                                   (widthOf(lines.back(), 0) + 2) * lettering.size > boxWidth;
        if (full || character == "\n") lines.emplace_back();
        if (character != "\n") lines.back().push_back(&glyphFor(character));
    }
    return lines;
}

void paintLine(Canvas& canvas, const Line& line, Point leftMiddle, double size, const Lettering& lettering) {
    cairo_new_path(canvas.context());
    Point pen{leftMiddle.x, leftMiddle.y + size * middleToBaseline};
    for (const Glyph* glyph : line) {
        const Canvas::Scope scope(canvas);
        canvas.translate(pen).scale(size / outlineSize, size / outlineSize);
        // All glyphs join one path, which works because the path is not part of what cairo saves
        // and restores with its transformation.
        cairo_append_path(canvas.context(), glyph->outline.get());
        pen.x += (glyph->advance + lettering.spacing) * size;
    }
    // The outline goes first, so that the fill covers its inner half.
    if (lettering.outline.a > 0) canvas.stroke(lettering.outline, 1.5 + size * 0.08);
    const Color color = lettering.color;
    const Paint paint = lettering.gilded
                            ? Paint::vertical(Box::around(leftMiddle, 1, size),
                                              {color.lighter(0.85), color.lighter(0.4), color.darker(0.05)})
                            : Paint(color);
    canvas.fill(paint).stroke(paint, size * 0.012);
}

}  // namespace

std::vector<std::string> characters(std::string_view utf8) {
    std::vector<std::string> result;
    for (const char byte : utf8) {
        const bool continues = (byte & 0xc0) == 0x80;
        if (!continues || result.empty()) result.emplace_back();
        result.back() += byte;
    }
    return result;
}

void write(Canvas& canvas, std::string_view text, Box box, const Lettering& lettering) {
    if (text.empty() || box.shortSide() <= 0) return;
    const std::vector<Line> lines = breakLines(text, box.w, lettering);
    const double leading = lettering.wrap ? 1.45 : 1.1;
    // In font sizes: three wrapped lines need 1 + 2 * 1.45 = 3.9, so a box 78 high allows at most
    // size 20.
    const double height = 1 + (lines.size() - 1) * leading;
    double size = std::min(lettering.size, box.h / height);
    for (const Line& line : lines) {
        // An empty line has no width to divide by, and puts no limit on the size.
        if (!line.empty()) size = std::min(size, box.w / widthOf(line, lettering.spacing));
    }
    double y = (lettering.wrap ? box.y : box.centre().y - height * size / 2) + size / 2;
    for (const Line& line : lines) {
        const double x = box.x + (box.w - widthOf(line, lettering.spacing) * size) * lettering.align;
        paintLine(canvas, line, {x, y}, size, lettering);
        y += size * leading;
    }
}

}  // namespace paint
