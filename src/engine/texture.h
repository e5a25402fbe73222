#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// A loaded picture.
class Texture {
public:
    const std::string& path() const;
    Size size() const;
};

// Loads each picture of the assets once.
class TextureCache {
public:
    // Null, with one log line, for a picture that is missing, damaged or outside the assets.
    std::shared_ptr<Texture> get(std::string_view path);
    void remove(std::string_view path);
    void remove(const Texture& texture);
    void removeUnused();
    void removeAll();
    // Makes every live texture again after the surface was lost.
    void reloadAll();
    // Every path that get() could not load.
    const std::vector<std::string>& missing() const;
};

// A part of a sheet. It keeps its texture alive.
struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    Rect rect;
};

// The frames of the loaded sheets, by name. Sheets reuse names: a later sheet's frame replaces an earlier one.
class SpriteFrameCache {
public:
    // Loads a .plist sheet and returns its frames in the natural order of their names ("2.png" before "10.png").
    std::vector<SpriteFrame> addSheet(std::string_view plistPath);
    std::optional<SpriteFrame> frame(std::string_view name) const;
    void removeSheet(std::string_view plistPath);
    void removeUnused();
    void removeAll();
};

TextureCache& textures();
SpriteFrameCache& spriteFrames();

// Whether the assets hold this file. A path that leads out of them does not exist.
bool assetExists(std::string_view path);

}  // namespace engine
