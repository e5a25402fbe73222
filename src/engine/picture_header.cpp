/*
 * Finds a picture's width and height from its leading bytes. The first two bytes choose the PNG or
 * JPEG reader. Both readers return whatever they parsed, and readPictureSize() checks the stream
 * and the size once at the end.
 */
#include "engine/picture_header.h"

#include <fstream>

#include "engine/bitmap.h"

namespace engine {
namespace {

// Past the end of the file get() gives -1, which is stored as 0xFF, and the stream turns false.
uint32_t readBigEndian(std::istream& in, int bytes) {
    uint32_t value = 0;
    while (bytes-- > 0) value = value << 8 | static_cast<uint8_t>(in.get());
    return value;
}

Size pngSize(std::istream& in) {
    constexpr std::streamoff WidthOffset = 16;
    in.seekg(WidthOffset);
    // Read in its own statement, since C++ leaves the order of evaluating arguments open and the
    // width comes first.
    const uint32_t width = readBigEndian(in, 4);
    return Size(width, readBigEndian(in, 4));
}

// Markers C0 to CF begin a frame, except three that hold tables.
bool beginsJpegFrame(int marker) {
    return (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

Size jpegSize(std::istream& in) {
    constexpr int MarkerPrefix = 0xFF;
    constexpr uint32_t LengthBytes = 2;
    while (in.get() == MarkerPrefix) {
        if (in.peek() == MarkerPrefix) continue;  // padding
        const int marker = in.get();
        const uint32_t length = readBigEndian(in, LengthBytes);
        if (beginsJpegFrame(marker)) {
            in.ignore();  // the precision
            // A JPEG frame stores its height before its width.
            const uint32_t height = readBigEndian(in, 2);
            return Size(readBigEndian(in, 2), height);
        }
        // The length counts its own two bytes, so a smaller one would wrap the unsigned
        // subtraction below into a huge skip.
        if (length < LengthBytes) break;
        in.ignore(length - LengthBytes);
    }
    return {};
}

}  // namespace

std::optional<Size> readPictureSize(const std::filesystem::path& file) {
    constexpr uint32_t PngStart = 0x8950;
    constexpr uint32_t JpegStart = 0xFFD8;
    std::ifstream in(file, std::ios::binary);
    const uint32_t start = readBigEndian(in, 2);
    const Size size = start == PngStart ? pngSize(in) : start == JpegStart ? jpegSize(in) : Size();
    if (!in || Rect({}, size).empty() || std::max(size.width, size.height) > MaxBitmapSide) return std::nullopt;
    return size;
}

}  // namespace engine
