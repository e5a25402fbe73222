#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/geometry.h"
#include "engine/sheet_file.h"

namespace engine {

class Renderer;
namespace sdl {
class Image;
}

// A picture of the assets. Its pixels are decoded when it is first drawn.
class Texture {
public:
    Texture(std::string path, Size size);
    ~Texture();

    const std::string& path() const;
    Size size() const;
    // Null when the pixels turn out to be damaged.
    const sdl::Image* image(Renderer& renderer);

private:
    std::string path_;
    Size size_;
    std::unique_ptr<sdl::Image> image_;
    bool damaged_ = false;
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
    // Logs the path and adds it to missing(), once.
    void reportMissing(std::string_view path);
    bool contains(std::string_view path) const;

private:
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    std::vector<std::string> missing_;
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

private:
    struct Entry {
        SpriteFrame frame;
        std::string sheet;
    };

    std::map<std::string, Entry, std::less<>> frames_;
    std::map<std::string, std::optional<Sheet>, std::less<>> sheets_;
};

TextureCache& textures();
SpriteFrameCache& spriteFrames();

}  // namespace engine
