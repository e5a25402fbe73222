/*
 * Wraps a cairo context in calls that can be chained. Shape methods such as rect() and path()
 * start a new path, while lineTo(), curveTo() and close() extend the current one; fill(), stroke()
 * and clip() use the path and leave it in place for the next call. Transformations and clips add
 * up until a Canvas::Scope restores the earlier state. Cairo does not save the path with that
 * state, and addEllipse() relies on this to keep the shape it has built inside a Scope.
 */
#include "tools/paint/canvas.h"

#include <charconv>
#include <stdexcept>

namespace paint {
namespace {

// Takes the commands and numbers off the front of an outline.
class OutlineReader {
public:
    // Keeps a view of the text, which has to outlive the reader.
    explicit OutlineReader(std::string_view text) : text_(text) {}

    // Also skips spaces, so it has to be called before command(), which looks at the first
    // character without checking that there is one.
    bool atEnd() {
        while (text_.starts_with(' ')) text_.remove_prefix(1);
        return text_.empty();
    }

    // Numbers without a letter repeat the last command; those after M are lines.
    char command() {
        // In ASCII the letters start at 'A', while digits, signs and the point lie below it. In "M
        // 0 0 10 0" the second pair therefore finds no letter and becomes a line to 10, 0.
        if (text_.front() >= 'A') {
            command_ = text_.front();
            text_.remove_prefix(1);
        } else if (command_ == 'M' || command_ == 'Z') {
            command_ = 'L';
        }
        return command_;
    }

    // The braces guarantee evaluation from left to right, so x is read before y.
    Point point() { return {number(), number()}; }

private:
    double number() {
        // from_chars does not skip spaces itself. Commas are not skipped either, so numbers have
        // to be separated by spaces, and an outline that breaks off in the middle of a point
        // throws below.
        atEnd();
        double value = 0;
        const auto [end, error] = std::from_chars(text_.data(), text_.data() + text_.size(), value);
        if (error != std::errc{}) throw std::runtime_error("bad outline near '" + std::string(text_) + "'");
        text_.remove_prefix(end - text_.data());
        return value;
    }

    std::string_view text_;
    char command_ = 'M';
};

}  // namespace

Paint::Paint(Color color)
    : pattern_(cairo_pattern_create_rgba(color.r, color.g, color.b, color.a), cairo_pattern_destroy) {}

// Takes ownership of the gradient. Stops are spaced evenly from 0 to 1, so three colours sit at 0,
// 0.5 and 1. At least two colours are needed, since the position is divided by their number less
// one.
Paint::Paint(cairo_pattern_t* gradient, Colors colors) : pattern_(gradient, cairo_pattern_destroy) {
    double index = 0;
    for (const Color& c : colors) {
        cairo_pattern_add_color_stop_rgba(gradient, index++ / (colors.size() - 1), c.r, c.g, c.b, c.a);
    }
}

Paint Paint::linear(Point from, Point to, Colors colors) {
    return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), colors};
}

Paint Paint::radial(Box box, Colors colors) {
    Paint paint(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1), colors);
    cairo_matrix_t toUnit;
    // A pattern's matrix leads from the canvas to the pattern, so this one shrinks the box onto
    // the unit circle. For a box 100 wide the factor is 0.02, and the right edge, 50 from the
    // centre, lands on 1. The lower limit of 0.01 keeps an empty box from dividing by zero.
    cairo_matrix_init_scale(&toUnit, 2 / std::max(box.w, 0.01), 2 / std::max(box.h, 0.01));
    cairo_matrix_translate(&toUnit, -box.centre().x, -box.centre().y);
    cairo_pattern_set_matrix(paint.pattern(), &toUnit);
    return paint;
}

Canvas::Canvas(Image& image) : context_(cairo_create(image.surface()), cairo_destroy) {
    cairo_set_line_join(context(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(context(), CAIRO_LINE_CAP_ROUND);
}

Canvas& Canvas::rect(Box box, double radius) {
    cairo_new_path(context());
    if (box.shortSide() <= 0) return *this;
    // The corner arcs are centred on the box shrunk by the radius, which is at most half the short
    // side: a 40 by 20 box with radius 15 gets 10. cairo_arc joins each arc to the one before with
    // a straight line, and that forms the sides.
    const Box centres = box.inset(radius = std::clamp(radius, 0.0, box.shortSide() / 2));
    double angle = pi;
    for (const Point centre : {centres.at(0, 0), centres.at(1, 0), centres.at(1, 1), centres.at(0, 1)}) {
        cairo_arc(context(), centre.x, centre.y, radius, angle, angle + pi / 2);
        angle += pi / 2;
    }
    return close();
}

Canvas& Canvas::notched(Box box, double radius) {
    cairo_new_path(context());
    if (box.shortSide() <= 0) return *this;
    double angle = pi / 2;
    for (const Point corner : {box.at(0, 0), box.at(1, 0), box.at(1, 1), box.at(0, 1)}) {
        // The arcs are centred on the corners themselves and run backwards, so they curve into the
        // box. At the top left the arc goes from the left side (pi / 2, as y points down) to the
        // top side (0).
        cairo_arc_negative(context(), corner.x, corner.y, radius, angle, angle - pi / 2);
        angle += pi / 2;
    }
    return close();
}

void Canvas::addEllipse(Box box) {
    if (box.shortSide() <= 0) return;
    // A unit circle is drawn under a stretched transformation. Restoring it before anything is
    // stroked keeps the line width even all round.
    const Scope scope(*this);
    translate(box.centre()).scale(box.w / 2, box.h / 2);
    // Without this, cairo_arc would draw a line from the current point to the ellipse when path()
    // has already added something.
    cairo_new_sub_path(context());
    cairo_arc(context(), 0, 0, 1, 0, fullTurn);
    close();
}

Canvas& Canvas::ellipse(Box box) {
    cairo_new_path(context());
    addEllipse(box);
    return *this;
}

Canvas& Canvas::sector(Point centre, double radius, double fromAngle, double toAngle) {
    // With the centre as the current point, the arc brings the first straight edge with it and
    // close() adds the second.
    start(centre);
    cairo_arc(context(), centre.x, centre.y, radius, fromAngle, toAngle);
    return close();
}

Canvas& Canvas::polygon(std::span<const Point> corners) {
    cairo_new_path(context());
    // On an empty path cairo treats the first line as a move, which start() relies on too.
    for (const Point corner : corners) lineTo(corner);
    return close();
}

Canvas& Canvas::path(std::string_view outline) {
    cairo_new_path(context());
    for (OutlineReader reader(outline); !reader.atEnd();) {
        const char command = reader.command();
        if (command == 'Z') {
            close();
            continue;
        }
        const Point a = reader.point();
        if (command == 'M') {
            cairo_move_to(context(), a.x, a.y);
        } else if (command == 'L') {
            lineTo(a);
        } else if (const Point b = reader.point(); command == 'Q') {
            curveTo(a, b);
        } else if (command == 'O') {
            // Here the second point holds radii and not a place: `O 50 50 20 10` is an ellipse 40
            // wide and 20 high around 50, 50.
            addEllipse(Box::around(a, 2 * b.x, 2 * b.y));
        } else if (command == 'R') {
            cairo_rectangle(context(), a.x, a.y, b.x, b.y);
        } else {
            const Point end = reader.point();
            cairo_curve_to(context(), a.x, a.y, b.x, b.y, end.x, end.y);
        }
    }
    return *this;
}

Canvas& Canvas::start(Point point) {
    cairo_new_path(context());
    return lineTo(point);
}

Canvas& Canvas::lineTo(Point point) {
    cairo_line_to(context(), point.x, point.y);
    return *this;
}

Canvas& Canvas::curveTo(Point control, Point end) {
    Point from;
    cairo_get_current_point(context(), &from.x, &from.y);
    // Cairo has cubic curves only, so both control points are put two thirds of the way from an
    // end to the quadratic one. From 0, 0 over 30, 60 to 60, 0 they are 20, 40 and 40, 40.
    cairo_curve_to(context(), (from.x + 2 * control.x) / 3, (from.y + 2 * control.y) / 3, (end.x + 2 * control.x) / 3,
                   (end.y + 2 * control.y) / 3, end.x, end.y);
    return *this;
}

Canvas& Canvas::close() {
    cairo_close_path(context());
    return *this;
}

Canvas& Canvas::fill(const Paint& paint) {
    cairo_set_source(context(), paint.pattern());
    cairo_fill_preserve(context());
    return *this;
}

Canvas& Canvas::stroke(const Paint& paint, double width) {
    cairo_set_source(context(), paint.pattern());
    cairo_set_line_width(context(), width);
    cairo_stroke_preserve(context());
    return *this;
}

Canvas& Canvas::halo(Color color, double reach) {
    const int steps = std::clamp(static_cast<int>(reach), 2, 8);
    // A stroke reaches half its width to either side, hence the factor 2. With a reach of 4 there
    // are four strokes at a quarter of the opacity, 2, 4, 6 and 8 wide, which overlap most near
    // the outline. They cover the inside of the edge as well, so a fill that should hide that part
    // has to come afterwards.
    for (int step = 1; step <= steps; ++step) stroke(color.alpha(1.0 / steps), 2 * reach * step / steps);
    return *this;
}

// Cairo intersects a new clip with the present one, so the area can only shrink until a Scope
// ends.
Canvas& Canvas::clip() {
    cairo_clip_preserve(context());
    return *this;
}

// Measures the path alone, without any line width. An empty path gives a box of zeros.
Box Canvas::bounds() const {
    Point from;
    Point to;
    cairo_path_extents(context(), &from.x, &from.y, &to.x, &to.y);
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

Canvas& Canvas::translate(Point by) {
    cairo_translate(context(), by.x, by.y);
    return *this;
}

Canvas& Canvas::scale(double x, double y) {
    cairo_scale(context(), x, y);
    return *this;
}

// The transformation added last is applied to points first: the centre moves to the origin, the
// turn happens there, and the first translation moves it back.
Canvas& Canvas::rotate(Point centre, double angle) {
    translate(centre);
    cairo_rotate(context(), angle);
    return translate({-centre.x, -centre.y});
}

Canvas& Canvas::fit(Box box, double width, double height) {
    // The smaller ratio wins: a 50 by 50 drawing in a 200 by 100 box is doubled and fills the
    // middle 100 by 100. The lower limit keeps the factor above zero, since a scale of zero puts
    // the cairo context into an error state that stops all further drawing.
    const double factor = std::max(std::min(box.w / width, box.h / height), 0.001);
    return translate(box.centre()).scale(factor, factor).translate({-width / 2, -height / 2});
}

void Canvas::draw(const Image& image, Point topLeft, double opacity) {
    // cairo_paint ignores the path and covers the clip, so the shape is still there afterwards,
    // and the Scope puts the previous source back.
    const Scope scope(*this);
    cairo_set_source_surface(context(), image.surface(), topLeft.x, topLeft.y);
    cairo_paint_with_alpha(context(), opacity);
}

}  // namespace paint
