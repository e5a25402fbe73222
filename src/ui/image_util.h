#pragma once

#include <span>

#include "engine/texture.h"

namespace bxxl {

// Loads pictures through the engine's texture cache and releases them. A sprite keeps a released picture it shows.
class ImageUtil {
public:
    static int init(int value) { return value; }

    static std::shared_ptr<engine::Texture> getImage(std::string_view path) { return engine::textures().get(path); }
    static void releaseImage(std::string_view path) { engine::textures().remove(path); }
    // Lists of pictures stay cached; only single paths are released.
    static void releaseImage(std::span<const std::string_view> /*paths*/) {}
    static void releaseAllImage() { engine::textures().removeAll(); }
    static void removeTexture(const engine::Texture& texture) { engine::textures().remove(texture); }
};

}  // namespace bxxl
