#pragma once

#include <string>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

// A picture. Its size follows what it shows; a missing picture draws nothing and has no size.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(std::string_view path);
    explicit Sprite(SpriteFrame frame);

    // An empty path shows nothing.
    void setPicture(std::string_view path);
    void setTexture(std::shared_ptr<Texture> texture);
    void setFrame(SpriteFrame frame);
    // The path of the picture or sheet shown, or empty.
    const std::string& picture() const;

    // Shows a part of the texture, measured from its top-left corner.
    void setTextureRect(Rect rect);
    Rect textureRect() const;
    Size textureSize() const;
    const std::shared_ptr<Texture>& texture() const;
    void setFlip(bool x, bool y = false);

protected:
    void draw(Renderer& renderer) override;

private:
    SpriteFrame frame_;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
