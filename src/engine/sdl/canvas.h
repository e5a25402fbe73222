#pragma once

#include <array>

#include "engine/bitmap.h"
#include "engine/sdl/handle.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

// Everything here is measured in pixels, with y down.
namespace engine::sdl {

class Window;

// Pixels that the canvas can draw. They go with the canvas, and their owner uploads them again.
class Image {
public:
    Image() = default;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    ~Image();

    bool isLoaded() const { return texture_ != nullptr; }
    bool wasUnloaded() const { return unloaded_; }
    Size size() const { return size_; }

    static void unloadAll();

private:
    friend class Canvas;

    Handle<SDL_Texture> texture_ = noHandle<SDL_Texture>();
    Size size_;
    bool opaque_ = false;
    bool unloaded_ = false;
};

struct Paint {
    Color color;
    uint8_t opacity = 255;
    Rect clip;
};

struct Placement {
    Rect target;
    double degrees = 0;  // clockwise, about the target's centre
    bool flipX = false;
    bool flipY = false;
};

// What is drawn on: a window, or memory. There is one at a time.
class Canvas {
public:
    // Both throw Error.
    explicit Canvas(Window& window);
    Canvas(int width, int height);
    ~Canvas();

    Size size() const;
    // An empty bitmap leaves the image as it is.
    void upload(Image& image, const Bitmap& bitmap);

    void clear();
    void fill(const Rect& rect, const Paint& paint);
    void fill(const std::array<Point, 4>& corners, const Paint& paint);
    void draw(const Image& image, const Rect& source, const Placement& placement, const Paint& paint);
    Bitmap readPixels();
    void present();

private:
    void clipTo(const Rect& clip);

    Handle<SDL_Surface> memory_ = noHandle<SDL_Surface>();
    Handle<SDL_Renderer> renderer_ = noHandle<SDL_Renderer>();
    Rect clip_;
};

}  // namespace engine::sdl
