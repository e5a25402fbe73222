/*
 * Builds textures for the whole scene once, then draws them with nothing but a clear, a run of
 * copies and a present. The constructor adds pictures and labels in painting order, and that order
 * is kept in copies_, which drawFrame walks from front to back. Design coordinates become pixels
 * while adding, so a frame does no arithmetic of its own.
 */
#include "tools/bench/bare_scene.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/sdl/font.h"

namespace bxxl::bench {
namespace {

constexpr float PointsPerInch = 72;

// Turns a null result into an exception, so the handles made here always own something. SDL_image
// and SDL_ttf report through SDL_GetError as well.
template <class T>
engine::sdl::Handle<T> checked(T* object, void (*release)(T*)) {
    if (!object) throw std::runtime_error(SDL_GetError());
    return {object, release};
}

}  // namespace

// The renderer draws into surface_, so the surface is made first and, by the order of the members,
// released after the renderer and its textures.
BareScene::BareScene(const BusyScene& scene, int width, int height)
    : density_(width / double{engine::DesignSize.width}, height / double{engine::DesignSize.height}),
      surface_(checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface)),
      renderer_(checked(SDL_CreateSoftwareRenderer(surface_.get()), SDL_DestroyRenderer)) {
    addPicture(scene, scene.backdrop, SDL_BLENDMODE_NONE);
    addPicture(scene, scene.panel, SDL_BLENDMODE_BLEND);
    for (const auto& button : scene.buttons) addPicture(scene, button, SDL_BLENDMODE_BLEND);

    TTF_Init();
    // Density goes into the font's resolution, so glyphs are rendered at their final size and
    // added with a stretch of 1. At density 1 the 72 dots per inch make a point one pixel.
    const auto font = checked(TTF_OpenFontDPI(engine::sdl::Font::RegularFile, static_cast<int>(BusyScene::FontSize),
                                              static_cast<unsigned>(PointsPerInch * density_.width),
                                              static_cast<unsigned>(PointsPerInch * density_.height)),
                              TTF_CloseFont);
    for (const auto& label : scene.labels) {
        const auto text =
            checked(TTF_RenderUTF8_Blended(font.get(), label.content.c_str(), {255, 255, 255, 255}), SDL_FreeSurface);
        add(*text, label.center, {1, 1}, SDL_BLENDMODE_BLEND);
    }
}

void BareScene::addPicture(const BusyScene& scene, const BusyScene::Item& item, SDL_BlendMode blend) {
    const auto loaded = checked(IMG_Load((scene.assets / item.content).c_str()), SDL_FreeSurface);
    // The opaque backdrop takes the surface's own format; the others need an alpha channel to
    // blend.
    const auto format = blend == SDL_BLENDMODE_NONE ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    // The converted surface is a temporary that lives until add has returned, by which time the
    // texture has its own copy of the pixels.
    add(*checked(SDL_ConvertSurfaceFormat(loaded.get(), format, 0), SDL_FreeSurface), item.center, density_, blend);
}

void BareScene::add(SDL_Surface& pixels, engine::Point center, engine::Size stretch, SDL_BlendMode blend) {
    auto texture = checked(SDL_CreateTextureFromSurface(renderer_.get(), &pixels), SDL_DestroyTexture);
    SDL_SetTextureBlendMode(texture.get(), blend);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    // Design y grows upwards and SDL's downwards, so y is flipped: in a design 640 high, a centre
    // at 530 lands 110 below the top at density 1.
    const auto area =
        engine::Rect::around({center.x * density_.width, (engine::DesignSize.height - center.y) * density_.height},
                             {pixels.w * double{stretch.width}, pixels.h * double{stretch.height}});
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    copies_.push_back({std::move(texture), {whole(area.x), whole(area.y), whole(area.width), whole(area.height)}});
}

void BareScene::drawFrame() {
    SDL_RenderClear(renderer_.get());
    // Later copies cover earlier ones, so the order of the vector is the order of depth.
    for (const Copy& copy : copies_) SDL_RenderCopy(renderer_.get(), copy.texture.get(), nullptr, &copy.target);
    SDL_RenderPresent(renderer_.get());
}

}  // namespace bxxl::bench
