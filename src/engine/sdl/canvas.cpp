/*
 * Draws through an SDL renderer, into a window or a memory surface, and manages the textures that
 * belong to it. Uploaded images enter their addresses in one shared set, through which a dying
 * canvas releases their textures and marks them as unloaded. Each drawing call brings its own clip
 * and colour. The canvas remembers the last clip to avoid repeating it to SDL, and clear() brings
 * the two into step at the start of a frame.
 */
#include "engine/sdl/canvas.h"

#include <SDL.h>
#include <unordered_set>

#include "engine/instance.h"
#include "engine/sdl/window.h"

namespace engine::sdl {
namespace {

constexpr uint32_t AlphaMask = 0xFF000000;

std::unordered_set<Image*>& loadedImages() {
    return instance<std::unordered_set<Image*>>();
}

SDL_Rect wholePixels(const Rect& rect) {
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
            static_cast<int>(rect.height)};
}

bool isOpaque(const Bitmap& bitmap) {
    // Alpha is the top byte, so a pixel reaches the mask only when its alpha is 255: 0xFEFFFFFF
    // falls short.
    return std::ranges::all_of(bitmap.pixels, [](uint32_t pixel) { return pixel >= AlphaMask; });
}

SDL_BlendMode blendUnless(bool opaque) {
    return opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

}  // namespace

// The set holds raw addresses, so an image must leave it before it dies. Erasing one that was not
// loaded does nothing.
Image::~Image() {
    loadedImages().erase(this);
}

void Image::unloadAll() {
    for (Image* image : std::exchange(loadedImages(), {})) {
        image->texture_.reset();
        image->unloaded_ = true;
    }
}

Canvas::Canvas(Window& window) {
    renderer_ = {SDL_CreateRenderer(window.native(), -1, 0), SDL_DestroyRenderer};
    if (!renderer_) throw Error::because("Cannot draw in the window");
}

Canvas::Canvas(int width, int height) {
    memory_ = {SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface};
    // The renderer draws into memory_, which is declared before it and so is freed after it. If
    // the surface fails, renderer_ stays null and the check below covers both.
    if (memory_) renderer_ = {SDL_CreateSoftwareRenderer(memory_.get()), SDL_DestroyRenderer};
    if (!renderer_) throw Error::because("Cannot draw in memory");
}

Canvas::~Canvas() {
    // Must happen while the renderer exists: destroying it frees its textures too, and handles
    // still holding them would dangle.
    Image::unloadAll();
}

Size Canvas::size() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return Size(width, height);
}

void Canvas::upload(Image& image, const Bitmap& bitmap) {
    if (bitmap.empty()) return;
    image.opaque_ = isOpaque(bitmap);
    // In software a static texture without alpha would be run-length encoded, and again whenever its tint changes.
    image.texture_ = {image.opaque_ ? SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888,
                                                        SDL_TEXTUREACCESS_STREAMING, bitmap.width, bitmap.height)
                                    : SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                                        SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height),
                      SDL_DestroyTexture};
    // The former texture has already been replaced by null, so after a failure isLoaded() is false
    // and draw() skips the image.
    if (!image.texture_) return;
    SDL_UpdateTexture(image.texture_.get(), nullptr, bitmap.pixels.data(), bitmap.pitch());
    SDL_SetTextureScaleMode(image.texture_.get(), SDL_ScaleModeLinear);
    image.size_ = Size(bitmap.width, bitmap.height);
    image.unloaded_ = false;
    loadedImages().insert(&image);
}

void Canvas::clipTo(const Rect& clip) {
    // Shapes in a row often share a clip, and only a change is passed on to SDL.
    if (std::exchange(clip_, clip) == clip) return;
    const SDL_Rect pixels = wholePixels(clip);
    SDL_RenderSetClipRect(renderer_.get(), &pixels);
}

void Canvas::clear() {
    // With clipping off everything can be drawn on, which clip_ records as the full size.
    clip_ = {{}, size()};
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
}

void Canvas::fill(const Rect& rect, const Paint& paint) {
    if (rect.empty()) return;
    clipTo(paint.clip);
    SDL_SetRenderDrawBlendMode(renderer_.get(), blendUnless(paint.opacity == SDL_ALPHA_OPAQUE));
    SDL_SetRenderDrawColor(renderer_.get(), paint.color.r, paint.color.g, paint.color.b, paint.opacity);
    const SDL_Rect pixels = wholePixels(rect);
    SDL_RenderFillRect(renderer_.get(), &pixels);
}

void Canvas::fill(const std::array<Point, 4>& corners, const Paint& paint) {
    // Both triangles share corners 0 and 2, so the corners must be given in order around the
    // shape.
    constexpr std::array Triangles{0, 1, 2, 0, 2, 3};
    std::array<SDL_Vertex, 4> vertices;
    std::ranges::transform(corners, vertices.begin(), [&](Point corner) {
        return SDL_Vertex{{corner.x, corner.y}, {paint.color.r, paint.color.g, paint.color.b, paint.opacity}};
    });
    clipTo(paint.clip);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_.get(), nullptr, vertices.data(), vertices.size(), Triangles.data(), Triangles.size());
}

void Canvas::draw(const Image& image, const Rect& source, const Placement& placement, const Paint& paint) {
    const Rect& target = placement.target;
    // The software renderer scales into a buffer as large as the target.
    const bool oversized = std::max(target.width, target.height) > MaxBitmapSide * 4 ||
                           target.width * target.height > MaxBitmapSide * MaxBitmapSide;
    // A strip 4 by 1/4 of MaxBitmapSide is within both limits, while 2 by 1 exceeds the area.
    if (!image.isLoaded() || source.empty() || target.empty() || oversized) return;

    SDL_Texture* texture = image.texture_.get();
    const bool turned = placement.degrees != 0;
    clipTo(paint.clip);
    // Plain copying suits only an upright, fully opaque image. A turned one does not fill its
    // bounding box, so it is blended.
    SDL_SetTextureBlendMode(texture, blendUnless(image.opaque_ && paint.opacity == SDL_ALPHA_OPAQUE && !turned));
    // Tint and opacity stay with the texture, which many nodes may share, so they are set for
    // every draw.
    SDL_SetTextureColorMod(texture, paint.color.r, paint.color.g, paint.color.b);
    SDL_SetTextureAlphaMod(texture, paint.opacity);

    const SDL_Rect from = wholePixels(source);
    const SDL_FRect to{target.x, target.y, target.width, target.height};
    const int flip = (placement.flipX ? SDL_FLIP_HORIZONTAL : 0) | (placement.flipY ? SDL_FLIP_VERTICAL : 0);
    if (turned || flip != 0) {
        // The null centre makes SDL turn the image about the middle of the target, as Placement
        // requires.
        SDL_RenderCopyExF(renderer_.get(), texture, &from, &to, placement.degrees, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    } else {
        SDL_RenderCopyF(renderer_.get(), texture, &from, &to);
    }
}

// Call this before present(), after which SDL no longer guarantees the frame's contents. A failed
// read gives an empty bitmap.
Bitmap Canvas::readPixels() {
    const SDL_Rect all = wholePixels({{}, size()});
    Bitmap bitmap(all.w, all.h);
    const int failure =
        SDL_RenderReadPixels(renderer_.get(), &all, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.pitch());
    return failure ? Bitmap() : bitmap;
}

void Canvas::present() {
    SDL_RenderPresent(renderer_.get());
}

}  // namespace engine::sdl
