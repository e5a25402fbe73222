/*
 * Keeps pixels in cairo's 32-bit form, where colours are premultiplied by alpha, and turns them
 * into PNG or JPEG files. Straight colours pass through pack on their way in and come back through
 * unpack. Both encoders first undo the premultiplying through straightBytes, then compress into
 * memory.
 */
#include "tools/paint/image.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <png.h>
#include <stdexcept>
#include <vector>

// Needs <cstdio> before it.
#include <jpeglib.h>

namespace paint {
namespace {

constexpr int jpegQuality = 90;

// Red, green, blue and alpha bytes, no longer premultiplied.
std::vector<uint8_t> straightBytes(std::span<const uint32_t> pixels) {
    std::vector<uint8_t> bytes(pixels.size() * 4);
    auto out = bytes.begin();
    for (const uint32_t pixel : pixels) {
        const uint32_t alpha = pixel >> 24;
        for (const int shift : {16, 8, 0}) {
            // Rounds to the nearest: value 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
            // Alpha 0 must skip the division, and alpha 255 needs none.
            const uint32_t value = pixel >> shift & 0xff;
            *out++ = alpha == 0 || alpha == 0xff ? value : (value * 0xff + alpha / 2) / alpha;
        }
        *out++ = alpha;
    }
    return bytes;
}

}  // namespace

Image::Image(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
    // Cairo reports failure through a surface in an error state, not a null pointer, so the status
    // has to be asked for.
    if (cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("the picture is too large");
}

std::span<uint32_t> Image::pixels() const {
    // The flush completes cairo's pending drawing before the bytes are touched. Rows of this
    // format are exactly width * 4 bytes, so one span covers them without gaps.
    cairo_surface_flush(surface());
    return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface())),
            static_cast<size_t>(width()) * height()};
}

uint32_t Image::pack(Color color) {
    if (color.a <= 0) return 0;
    const double alpha = std::min(color.a, 1.0) * 255;
    const auto byte = [&](double value) { return static_cast<uint32_t>(std::clamp(value, 0.0, 1.0) * alpha + 0.5); };
    // Alpha goes through the same rounding as the colours, so no channel can exceed it, as
    // premultiplied pixels require. Red 1 at alpha 0.5 gives 128 for both.
    return byte(1) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

Color Image::unpack(uint32_t pixel) {
    const double alpha = pixel >> 24;
    if (alpha == 0) return {0, 0, 0, 0};
    return {(pixel >> 16 & 0xff) / alpha, (pixel >> 8 & 0xff) / alpha, (pixel & 0xff) / alpha, alpha / 255};
}

// Cairo's own writer compresses hard, which would take most of the painter's time.
std::string Image::png() const {
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = static_cast<png_uint_32>(width()),
                     .height = static_cast<png_uint_32>(height()),
                     .format = PNG_FORMAT_RGBA,
                     .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&header, file.data(), &size, 0, straightBytes(pixels()).data(), 0, nullptr)) {
        throw std::runtime_error(header.message);
    }
    file.resize(size);
    return file;
}

std::string Image::jpeg() const {
    jpeg_error_mgr errors{};
    jpeg_compress_struct writer{};
    writer.err = jpeg_std_error(&errors);
    jpeg_create_compress(&writer);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&writer, &buffer, &size);
    writer.image_width = width();
    writer.image_height = height();
    writer.input_components = 4;
    // The fourth byte is ignored, so alpha is lost. The colour space must be set before
    // jpeg_set_defaults, which derives the file's own from it.
    writer.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&writer);
    jpeg_set_quality(&writer, jpegQuality, TRUE);
    jpeg_start_compress(&writer, TRUE);
    std::vector<uint8_t> bytes = straightBytes(pixels());
    while (writer.next_scanline < writer.image_height) {
        JSAMPROW row = &bytes[size_t{writer.next_scanline} * writer.image_width * 4];
        jpeg_write_scanlines(&writer, &row, 1);
    }
    jpeg_finish_compress(&writer);
    jpeg_destroy_compress(&writer);
    // The library may replace the buffer while it grows, so pointer and size are final only after
    // jpeg_finish_compress. Freeing it is left to the caller.
    const std::unique_ptr<unsigned char, decltype(&std::free)> file(buffer, std::free);
    return {file.get(), file.get() + size};
}

}  // namespace paint
