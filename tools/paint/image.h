/*
 * Wraps a cairo image surface that can be drawn on through surface() or changed pixel by pixel
 * with generate and recolor. Both of these flush cairo first, through pixels(), and mark the
 * surface dirty afterwards, so that cairo's drawing before and after them fits together. The
 * surface has one owner, so an image can be moved but not copied.
 */
#pragma once

#include <cairo.h>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "tools/paint/color.h"

namespace paint {

// Pixels to paint on, transparent at first.
class Image {
public:
    Image(int width, int height);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_surface_t* surface() const { return surface_.get(); }

    // Sets every pixel to shade(x, y).
    template <class Shade>
    void generate(Shade shade) {
        auto pixel = pixels().begin();
        for (int y = 0, rows = height(), columns = width(); y < rows; ++y) {
            for (int x = 0; x < columns; ++x) *pixel++ = pack(shade(x, y));
        }
        cairo_surface_mark_dirty(surface());
    }

    // Replaces every pixel by change(its colour).
    template <class Change>
    void recolor(Change change) {
        for (uint32_t& pixel : pixels()) pixel = pack(change(unpack(pixel)));
        cairo_surface_mark_dirty(surface());
    }

    std::string png() const;
    std::string jpeg() const;

private:
    // Premultiplied pixels, row by row from the top. Whoever writes through the span must mark the
    // surface dirty afterwards.
    std::span<uint32_t> pixels() const;
    static uint32_t pack(Color color);
    static Color unpack(uint32_t pixel);

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

}  // namespace paint
