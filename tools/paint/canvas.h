#pragma once

#include <cmath>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>

#include "tools/paint/geometry.h"
#include "tools/paint/image.h"

namespace paint {

// What a shape is filled or stroked with: a colour, or a gradient through evenly spaced colours.
class Paint {
public:
    using Colors = std::initializer_list<Color>;

    Paint(Color color);
    static Paint linear(Point from, Point to, Colors colors);
    static Paint vertical(Box box, Colors colors) { return linear(box.at(0, 0), box.at(0, 1), colors); }
    static Paint horizontal(Box box, Colors colors) { return linear(box.at(0, 0), box.at(1, 0), colors); }
    // From the centre of the box to the ellipse that fits it.
    static Paint radial(Box box, Colors colors);

    cairo_pattern_t* pattern() const { return pattern_.get(); }

private:
    Paint(cairo_pattern_t* gradient, Colors colors);

    std::shared_ptr<cairo_pattern_t> pattern_;
};

// Draws on an image. A shape replaces the one before it and can be painted several times:
// `canvas.rect(box, 4).fill(red).stroke(gold, 1)`.
class Canvas {
public:
    // Undoes every later transformation and clip when it ends.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(Canvas& canvas) : context_(canvas.context()) { cairo_save(context_); }
        Scope(const Scope&) = delete;
        ~Scope() { cairo_restore(context_); }

    private:
        cairo_t* context_;
    };

    explicit Canvas(Image& image);
    cairo_t* context() const { return context_.get(); }

    Canvas& rect(Box box, double radius = 0);
    // A rectangle with a quarter circle bitten out of each corner.
    Canvas& notched(Box box, double radius);
    Canvas& ellipse(Box box);
    Canvas& circle(Point centre, double radius) { return ellipse(Box::around(centre, 2 * radius, 2 * radius)); }
    Canvas& sector(Point centre, double radius, double fromAngle, double toAngle);
    Canvas& line(Point from, Point to) { return start(from).lineTo(to); }
    Canvas& polygon(std::span<const Point> corners);
    // SVG's absolute M, L, Q, C and Z, with `O x y rx ry` for an ellipse and `R x y w h` for a rectangle.
    Canvas& path(std::string_view outline);

    Canvas& start(Point point);
    Canvas& lineTo(Point point);
    Canvas& curveTo(Point control, Point end);
    Canvas& close();

    Canvas& fill(const Paint& paint);
    Canvas& stroke(const Paint& paint, double width);
    // A soft edge that reaches this far out of the shape: a shadow or a glow.
    Canvas& halo(Color color, double reach);
    Canvas& clip();
    Box bounds() const;

    Canvas& translate(Point by);
    Canvas& scale(double x, double y);
    Canvas& rotate(Point centre, double angle);
    Canvas& mirror(double axisX) { return translate({2 * axisX, 0}).scale(-1, 1); }
    // Maps a drawing of this size into the middle of the box, as large as fits.
    Canvas& fit(Box box, double width, double height);

    void draw(const Image& image, Point topLeft, double opacity = 1);

    // Paints the box pixel by pixel with shade(x, y).
    template <class Shade>
    void wash(Box box, Shade shade) {
        const Point origin{std::floor(box.x), std::floor(box.y)};
        if (box.w <= 0 || box.h <= 0) return;
        Image layer(std::ceil(box.right() - origin.x), std::ceil(box.bottom() - origin.y));
        layer.generate([&](int x, int y) { return shade(origin.x + x, origin.y + y); });
        draw(layer, origin);
    }

private:
    void addEllipse(Box box);

    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

inline Point polar(Point centre, double radius, double angle) {
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

}  // namespace paint
