#pragma once

#include <SDL.h>

#include "engine/sdl/handle.h"
#include "tools/bench/busy_scene.h"

namespace bxxl::bench {

// The yardstick: the busy scene drawn in software by plain SDL calls, from textures made beforehand.
class BareScene {
public:
    BareScene(const BusyScene& scene, int width, int height);

    void drawFrame();

private:
    template <class T>
    using Handle = engine::sdl::Handle<T>;

    struct Copy {
        Handle<SDL_Texture> texture;
        SDL_Rect target;
    };

    void addPicture(const BusyScene& scene, const BusyScene::Item& item, SDL_BlendMode blend);
    void add(SDL_Surface& pixels, engine::Point center, engine::Size stretch, SDL_BlendMode blend);

    engine::Size density_;
    Handle<SDL_Surface> surface_;
    Handle<SDL_Renderer> renderer_;
    std::vector<Copy> copies_;
};

}  // namespace bxxl::bench
