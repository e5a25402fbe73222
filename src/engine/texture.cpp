/*
 * Finds pictures and sheets among the assets and shares them through two caches. The texture cache
 * reads just the size from a picture's header; the pixels are decoded when a renderer first asks
 * for the image. The frame cache parses a sheet, gets its picture from the texture cache and hands
 * out frames that share ownership of the texture. Reference counts therefore tell both caches what
 * is still in use.
 */
#include "engine/texture.h"

#include "engine/instance.h"
#include "engine/log.h"
#include "engine/picture_header.h"
#include "engine/renderer.h"
#include "engine/sdl/canvas.h"
#include "engine/sdl/picture_file.h"
#include "engine/sheet_file.h"

namespace engine {

Texture::Texture(std::string path, Size size)
    : path_(std::move(path)), size_(size), image_(std::make_unique<sdl::Image>()) {}

Texture::~Texture() = default;

const std::string& Texture::path() const {
    return path_;
}

Size Texture::size() const {
    return size_;
}

const sdl::Image* Texture::image(Renderer& renderer) {
    // A failed load sets the flag for good, so a damaged picture is neither decoded nor reported
    // again each time it is drawn.
    if (!image_->isLoaded() && !damaged_) {
        if (const auto file = findAsset(path_)) renderer.upload(*image_, sdl::loadPicture(*file));
        damaged_ = !image_->isLoaded();
        if (damaged_) textures().reportMissing(path_);
    }
    return damaged_ ? nullptr : image_.get();
}

std::shared_ptr<Texture> TextureCache::get(std::string_view path) {
    if (path.empty()) return nullptr;
    if (const auto found = textures_.find(path); found != textures_.end()) return found->second;

    const auto file = findAsset(path);
    const auto size = file ? readPictureSize(*file) : std::nullopt;
    if (!size) {
        reportMissing(path);
        return nullptr;
    }
    return textures_.emplace(path, std::make_shared<Texture>(std::string(path), *size)).first->second;
}

void TextureCache::remove(std::string_view path) {
    if (const auto found = textures_.find(path); found != textures_.end()) textures_.erase(found);
}

void TextureCache::remove(const Texture& texture) {
    const auto found = textures_.find(texture.path());
    // The path may by now lead to a newer texture, loaded after this one was removed, and that one
    // must stay.
    if (found != textures_.end() && found->second.get() == &texture) textures_.erase(found);
}

void TextureCache::removeUnused() {
    // A count of one is the cache's own share; frames in the sprite cache hold shares too.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::removeAll() {
    textures_.clear();
}

void TextureCache::reloadAll() {
    sdl::Image::unloadAll();
}

const std::vector<std::string>& TextureCache::missing() const {
    return missing_;
}

void TextureCache::reportMissing(std::string_view path) {
    if (std::ranges::find(missing_, path) != missing_.end()) return;
    missing_.emplace_back(path);
    log("The picture \"%s\" is %s.", path, assetExists(path) ? "damaged" : "missing");
}

bool TextureCache::contains(std::string_view path) const {
    return textures_.contains(path);
}

std::vector<SpriteFrame> SpriteFrameCache::addSheet(std::string_view plistPath) {
    // Screens add their sheets each time they open; a file is read once.
    auto read = sheets_.find(plistPath);
    // A file that could not be read is kept as an empty optional, so it is not read again until
    // removeAll().
    if (read == sheets_.end()) read = sheets_.emplace(plistPath, readSheet(plistPath)).first;
    const std::optional<Sheet>& sheet = read->second;
    if (!sheet) textures().reportMissing(plistPath);
    const auto texture = sheet ? textures().get(sheet->picture) : nullptr;
    if (!texture) return {};

    std::vector<SpriteFrame> frames;
    for (const auto& [name, rect] : sheet->frames) {
        frames.push_back({texture, rect});
        frames_[name] = {frames.back(), std::string(plistPath)};
    }
    return frames;
}

std::optional<SpriteFrame> SpriteFrameCache::frame(std::string_view name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? std::nullopt : std::optional(found->second.frame);
}

void SpriteFrameCache::removeSheet(std::string_view plistPath) {
    std::erase_if(frames_, [&](const auto& entry) { return entry.second.sheet == plistPath; });
}

void SpriteFrameCache::removeUnused() {
    // Frames are copied out, so a sheet is in use while anything but the two caches holds its texture.
    std::map<const Texture*, long> outsideOwners;
    for (const auto& [name, entry] : frames_) {
        const auto& texture = entry.frame.texture;
        // contains() comes first so that get() does not load a removed picture again. The copy
        // that get() returns is gone before use_count() is read below.
        const long cached = textures().contains(texture->path()) && textures().get(texture->path()) == texture;
        // The first frame of a texture stores the count without the texture cache's share, and
        // each frame then takes off its own. With three frames, the texture cache and one outside
        // copy the count is 5: 5 - 1 - 3 leaves 1, so the frames stay.
        --outsideOwners.try_emplace(texture.get(), texture.use_count() - cached).first->second;
    }
    std::erase_if(frames_, [&](const auto& entry) { return outsideOwners[entry.second.frame.texture.get()] == 0; });
}

void SpriteFrameCache::removeAll() {
    frames_.clear();
    sheets_.clear();
}

TextureCache& textures() {
    return instance<TextureCache>();
}

SpriteFrameCache& spriteFrames() {
    return instance<SpriteFrameCache>();
}

}  // namespace engine
