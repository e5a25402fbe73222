/*
 * Decodes picture files into a Bitmap and writes a Bitmap out as PNG, both through an SDL surface
 * that borrows the bitmap's pixels, so the bitmap must outlive that surface.
 */
#include "engine/sdl/picture_file.h"

#include <SDL_image.h>

#include "engine/sdl/handle.h"

namespace engine::sdl {
namespace {

// A surface over the bitmap's own pixels.
Handle<SDL_Surface> surfaceOver(Bitmap& bitmap) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 0, bitmap.pitch(),
                                               SDL_PIXELFORMAT_ARGB8888),
            SDL_FreeSurface};
}

}  // namespace

Bitmap loadPicture(const std::filesystem::path& file) {
    const Handle<SDL_Surface> decoded(IMG_Load_RW(SDL_RWFromFile(file.c_str(), "rb"), SDL_TRUE), SDL_FreeSurface);
    if (!decoded) return {};
    Bitmap bitmap(decoded->w, decoded->h);
    // Without blending the blit copies alpha as it is; with it, a half transparent pixel would be
    // mixed with the bitmap's own.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(bitmap).get(), nullptr) != 0) return {};
    return bitmap;
}

bool savePng(Bitmap bitmap, const std::filesystem::path& file) {
    const auto surface = surfaceOver(bitmap);
    return !bitmap.empty() && surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace engine::sdl
