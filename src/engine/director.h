#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/bitmap.h"
#include "engine/layer.h"

namespace engine {

struct Surface {
    int width = 960;  // pixels
    int height = 640;
    bool headless = false;
    std::string title;
    std::filesystem::path assets;
    std::filesystem::path writable;
};

// Runs the one scene. The scene is laid out in DesignSize, which the director stretches, per axis, over the surface.
// It has no clock of its own: whoever drives the frames says how much time has passed.
class Director {
public:
    Director();
    ~Director();

    // Opens the window, or a surface in memory. Returns what went wrong, in one line, or an empty text.
    [[nodiscard]] std::string open(const Surface& surface);
    bool isOpen() const;
    // Lets go of the scene, the caches and the surface; open() may follow.
    void close();

    void runScene(std::shared_ptr<Node> scene);
    Node* scene() const;

    // One frame: the window's input, update(), render().
    void frame(float seconds);
    // Advances timers and actions, then lets go of the nodes that left the scene.
    void update(float seconds);
    void render();
    bool saveScreenshot(const std::filesystem::path& png);
    // The scene as it would be drawn now, in the surface's pixels.
    Bitmap capture();
    uint64_t frameCount() const;
    double time() const;      // game seconds so far
    float deltaTime() const;  // of the frame being run

    float animationInterval() const;
    void setAnimationInterval(float seconds);
    void pause();
    void resume();
    bool isPaused() const;
    // What the window's going out of sight (minimised or hidden) and its coming back call, once each way. close()
    // forgets them.
    void setBackgroundHandlers(std::function<void()> entered, std::function<void()> left);
    // Asks whoever drives the frames to stop.
    void end();
    bool hasEnded() const;

    Rect visibleRect() const;
    float contentScaleFactor() const;
    Size surfaceSize() const;

    // Input in design units, from the window or from whoever stands in for the player.
    void touchBegan(Point location);
    void touchMoved(Point location);
    void touchEnded(Point location);
    void cancelTouch();
    // The layers that claimed the touch in progress, in the order they were asked.
    std::vector<std::shared_ptr<Layer>> touchClaimants() const;
    void pressKey(Key key);
    // False when nothing has the keyboard.
    bool typeText(std::string_view text);
    bool deleteBackward();

    // Keeps a node alive until the frame ends, for an owner that drops one whose callback may be running.
    void keepUntilFrameEnd(std::shared_ptr<Node> node);
    // Runs a node's timers although it is not on the scene, until the director closes.
    void runDetached(std::shared_ptr<Node> node);

private:
    struct State;

    void readInput();
    void setInBackground(bool inBackground);
    void drawScene();
    void releaseKeptNodes();

    std::unique_ptr<State> state_;
};

Director& director();

}  // namespace engine
