/*
 * Shows a rectangle of a texture. Every way of setting the picture ends in setTextureRect, which
 * clips the rectangle and makes the node as large as what is left; draw then fits that part to the
 * node's current size.
 */
#include "engine/sprite.h"

#include "engine/renderer.h"

namespace engine {

Sprite::Sprite() {
    setAnchor(Anchor::Center);
}

Sprite::Sprite(std::string_view path) : Sprite() {
    setPicture(path);
}

Sprite::Sprite(SpriteFrame frame) : Sprite() {
    setFrame(std::move(frame));
}

void Sprite::setPicture(std::string_view path) {
    setTexture(textures().get(path));
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    const Rect whole({}, texture ? texture->size() : Size());
    setFrame({std::move(texture), whole});
}

void Sprite::setFrame(SpriteFrame frame) {
    // The texture goes in first, because the rectangle is clipped to its size.
    frame_.texture = std::move(frame.texture);
    setTextureRect(frame.rect);
}

const std::string& Sprite::picture() const {
    static const std::string none;
    return frame_.texture ? frame_.texture->path() : none;
}

void Sprite::setTextureRect(Rect rect) {
    // An edge that is infinite or NaN gives an empty rectangle. Otherwise 10 units from x = 60 in
    // a texture 64 wide leave 4.
    const bool sound = std::isfinite(rect.right() + rect.top());
    frame_.rect = sound ? rect.intersection({{}, textureSize()}) : Rect();
    setSize(frame_.rect.size());
}

Rect Sprite::textureRect() const {
    return frame_.rect;
}

Size Sprite::textureSize() const {
    return frame_.texture ? frame_.texture->size() : Size();
}

const std::shared_ptr<Texture>& Sprite::texture() const {
    return frame_.texture;
}

void Sprite::setFlip(bool x, bool y) {
    flipX_ = x;
    flipY_ = y;
}

void Sprite::draw(Renderer& renderer) {
    const Rect area({}, size());
    if (!frame_.texture || !renderer.sees(area)) return;
    if (const auto* image = frame_.texture->image(renderer)) renderer.draw(*image, frame_.rect, area, flipX_, flipY_);
}

}  // namespace engine
