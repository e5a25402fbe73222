#include "engine/label.h"

#include "engine/renderer.h"
#include "engine/sdl/canvas.h"
#include "engine/text_raster.h"

namespace engine {
namespace {

// A line still fits its box when no more than this much of it, mostly spacing, sticks out.
constexpr float LineOverhang = 0.35f;

float usableLength(float length) {
    return std::isfinite(length) && length > 0 ? length : 0;
}

Size sizeOf(const std::vector<TextLine>& lines, float fontSize) {
    float width = 0;
    for (const TextLine& line : lines) width = std::max(width, line.width);
    return {std::ceil(width), static_cast<float>(lines.size()) * lineHeight(fontSize)};
}

// The share of the spare room that lies before the text.
template <class Alignment>
float leadingShare(Alignment alignment) {
    return alignment == Alignment{} ? 0 : alignment == Alignment::Center ? 0.5f : 1;
}

}  // namespace

// Each line has its own image, so that a long text costs only what shows of it.
struct Label::Line {
    TextLine text;
    std::unique_ptr<sdl::Image> image;
    Point offset;  // of the image, in pixels
    Size density;  // that the image was made for
};

bool isBoldFace(std::string_view face) {
    return face.ends_with("-Bold");
}

Label::Label(std::string text, float fontSize, std::string face)
    : text_(std::move(text)), fontSize_(fontSize), face_(std::move(face)), bold_(isBoldFace(face_)) {
    setAnchor(Anchor::Center);
    layOut();
}

Label::~Label() = default;

const std::string& Label::text() const {
    return text_;
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

float Label::fontSize() const {
    return fontSize_;
}

void Label::setFontSize(float size) {
    if (std::exchange(fontSize_, size) != size) layOut();
}

void Label::setFace(std::string face) {
    if (face == face_) return;
    face_ = std::move(face);
    if (std::exchange(bold_, isBoldFace(face_)) != bold_) layOut();
}

void Label::setBox(Size box, Align align, VAlign vAlign) {
    box_ = {usableLength(box.width), usableLength(box.height)};
    align_ = align;
    vAlign_ = vAlign;
    layOut();
}

void Label::setOutlined(bool outlined) {
    if (std::exchange(outlined_, outlined) == outlined) return;
    for (Line& line : lines_) line.image.reset();
}

Size Label::measure(std::string_view text, float fontSize, float width, bool bold) {
    return sizeOf(breakIntoLines(text, fontSize, usableLength(width), bold), fontSize);
}

void Label::layOut() {
    auto lines = breakIntoLines(text_, fontSize_, box_.width, bold_);
    const Size natural = sizeOf(lines, fontSize_);
    if (box_.height > 0 && natural.height > box_.height) {
        lines.resize(std::max<size_t>(1, static_cast<size_t>(box_.height / lineHeight(fontSize_) + LineOverhang)));
    }
    lines_.clear();
    for (TextLine& line : lines) lines_.push_back({std::move(line)});
    setSize({box_.width > 0 ? box_.width : natural.width, box_.height > 0 ? box_.height : natural.height});
}

void Label::draw(Renderer& renderer) {
    const float pitch = lineHeight(fontSize_);
    const float spare = size().height - pitch * static_cast<float>(lines_.size());
    float top = size().height - spare * leadingShare(vAlign_);
    for (Line& line : lines_) {
        drawLine(renderer, line, top);
        top -= pitch;
    }
}

void Label::drawLine(Renderer& renderer, Line& line, float top) {
    const float left = (size().width - line.text.width) * leadingShare(align_);
    const float pitch = lineHeight(fontSize_);
    if (!renderer.sees({left, top - pitch, line.text.width, pitch})) return;

    const Size density = renderer.density();
    if (!line.image || line.image->wasUnloaded() || line.density != density) {
        const LineRaster raster = rasterize(line.text, fontSize_, density, outlined_, bold_);
        line.image = std::make_unique<sdl::Image>();
        line.offset = raster.offset;
        line.density = density;
        renderer.upload(*line.image, raster.bitmap);
    }
    const Size pixels = line.image->size();
    renderer.draw(*line.image, Rect({}, pixels),
                  {left + line.offset.x / density.width, top - (line.offset.y + pixels.height) / density.height,
                   pixels.width / density.width, pixels.height / density.height});
}

}  // namespace engine
