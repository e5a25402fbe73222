/*
 * Walks the scene tree and turns each node's local rectangles into pixel rectangles for the
 * canvas. visit() combines the inherited transform, clip and opacity with the node's own and
 * stores the result in context_ and color_ just before the node's draw(). sees(), fill() and
 * draw() read those members, so their results hold only for the node being drawn.
 */
#include "engine/renderer.h"

#include <numbers>

#include "engine/sdl/canvas.h"

namespace engine {
namespace {

// Rounds each edge, so that neighbours meet without a seam.
Rect snapEdges(const Rect& rect) {
    // Rounds edges, not sizes: x 0.4 with width 10.2 spans 0 to 11, and a neighbour that begins at
    // 10.6 begins at 11 too.
    const float left = std::round(rect.x);
    const float top = std::round(rect.y);
    return {left, top, std::round(rect.right()) - left, std::round(rect.top()) - top};
}

// An image shown at its own size keeps exactly that size, and so stays sharp.
Rect snapImage(const Rect& target, Size source) {
    constexpr float Tolerance = 0.01f;
    const bool unscaled =
        std::abs(target.width - source.width) < Tolerance && std::abs(target.height - source.height) < Tolerance;
    // A target at x 0.497 with width 33.004 would snap to 0 and 34, a pixel wider than its
    // 33-pixel source. Using the source's size keeps it at 33.
    return snapEdges(unscaled ? Rect({std::round(target.x), std::round(target.y)}, source) : target);
}

bool isFinite(const Rect& rect) {
    // The sum is infinite or NaN whenever either part is, so one test covers both.
    return std::isfinite(rect.right() + rect.top());
}

}  // namespace

Renderer::Renderer(sdl::Canvas& canvas)
    : canvas_(canvas), density_(canvas.size().width / DesignSize.width, canvas.size().height / DesignSize.height) {}

void Renderer::drawScene(Node& scene) {
    const Size pixels = canvas_.size();
    // Scene y rises from the bottom and pixel y falls from the top: with density 2 and height 600,
    // y 100 lands on 400.
    const Transform toPixels{{density_.width, 0}, {0, -density_.height}, {0, pixels.height}};
    visit(scene, {toPixels, Rect({}, pixels)});
}

void Renderer::visit(Node& node, const Context& outer) {
    if (!node.visible_) return;
    // Opacities multiply as fractions of 255: 128 within 128 gives 64.
    Context context{outer.transform * node.toParentTransform(), outer.clip,
                    static_cast<uint8_t>(outer.opacity * node.opacity_ / 255)};
    if (node.clip_) {
        const Rect clip = snapEdges(context.transform.apply(*node.clip_));
        // An empty or non-finite clip leaves nothing, so the test below skips the whole subtree.
        context.clip = node.clip_->empty() || !isFinite(clip) ? Rect() : outer.clip.intersection(clip);
    }
    if (context.opacity == 0 || context.clip.empty()) return;

    const auto& children = node.children_;
    size_t next = 0;
    for (; next < children.size() && children[next]->zOrder_ < 0; ++next) visit(*children[next], context);
    // Set only now, because visiting the children behind may have overwritten both members.
    context_ = context;
    color_ = node.color_;
    node.draw(*this);
    for (; next < children.size(); ++next) visit(*children[next], context);
}

bool Renderer::sees(const Rect& area) const {
    const Rect pixels = context_.transform.apply(area);
    return !area.empty() && isFinite(pixels) && !pixels.intersection(context_.clip).empty();
}

void Renderer::upload(sdl::Image& image, const Bitmap& bitmap) {
    canvas_.upload(image, bitmap);
}

void Renderer::fill(const Rect& area) {
    if (!sees(area)) return;
    const Transform& transform = context_.transform;
    const sdl::Paint paint{color_, context_.opacity, context_.clip};
    // Cutting to the clip first keeps huge coordinates out of the canvas's conversion to int.
    if (transform.isUpright()) return canvas_.fill(snapEdges(transform.apply(area)).intersection(paint.clip), paint);
    // The corners run around the outline, as the canvas's two triangles need.
    canvas_.fill({transform.apply(area.origin()), transform.apply(Point(area.right(), area.y)),
                  transform.apply(Point(area.right(), area.top())), transform.apply(Point(area.x, area.top()))},
                 paint);
}

void Renderer::draw(const sdl::Image& image, const Rect& source, const Rect& area, bool flipX, bool flipY) {
    if (!sees(area)) return;
    const Transform& transform = context_.transform;
    const Rect pixels = snapEdges(source);
    sdl::Placement placement;
    // Pixel rows run down, so a transform that does not mirror has a falling y axis and a negative determinant.
    if (transform.isUpright()) {
        placement = {snapImage(transform.apply(area), pixels.size()), 0, flipX != (transform.xAxis.x < 0),
                     flipY != (transform.yAxis.y > 0)};
    } else {
        // The canvas turns an image about its centre, so the area is placed by its centre at its
        // unturned size. A mirrored x axis already adds half a turn to the angle, which leaves
        // only the y flip to correct.
        const Size size(area.width * transform.xAxis.length(), area.height * transform.yAxis.length());
        const double degrees = std::atan2(transform.xAxis.y, transform.xAxis.x) * 180 / std::numbers::pi;
        placement = {Rect::around(transform.apply(area.center()), size), degrees, flipX,
                     flipY != (transform.determinant() > 0)};
    }
    canvas_.draw(image, pixels, placement, {color_, context_.opacity, context_.clip});
}

}  // namespace engine
