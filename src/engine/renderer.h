#pragma once

#include "engine/bitmap.h"
#include "engine/node.h"
#include "engine/transform.h"

namespace engine {

namespace sdl {
class Canvas;
class Image;
}  // namespace sdl

// Draws a scene for one frame. A node's draw() gives it rectangles in the node's own space, which it places, clips and
// tints.
class Renderer {
public:
    explicit Renderer(sdl::Canvas& canvas);

    void drawScene(Node& scene);

    // Pixels per design unit, on each axis.
    Size density() const { return density_; }
    // Whether any of the area would show.
    bool sees(const Rect& area) const;
    void upload(sdl::Image& image, const Bitmap& bitmap);

    void fill(const Rect& area);
    // `source` is in the image's pixels, from its top-left corner.
    void draw(const sdl::Image& image, const Rect& source, const Rect& area, bool flipX = false, bool flipY = false);

private:
    // What a node inherits and passes on. The transform and the clip are in pixels, y down.
    struct Context {
        Transform transform;
        Rect clip;
        uint8_t opacity = 255;
    };

    void visit(Node& node, const Context& outer);

    sdl::Canvas& canvas_;
    Size density_;
    Context context_;
    Color color_;
};

}  // namespace engine
