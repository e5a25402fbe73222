#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/sdl/handle.h"

struct SDL_Window;

namespace engine::sdl {

struct InputEvent {
    // Hidden: the window was minimised or hidden; Shown: it is back.
    enum class Kind { Press, Drag, Release, Text, Backspace, Back, Menu, SurfaceLost, Hidden, Shown, Close };

    Kind kind;
    Point location;  // design units
    std::string text;
};

// The desktop window, whose mouse stands for a finger.
class Window {
public:
    // Throws Error.
    Window(const std::string& title, int width, int height);

    SDL_Window* native() const { return window_.get(); }
    // The input method is on only while something takes text.
    void setTyping(bool typing);
    std::vector<InputEvent> takeEvents();

private:
    Subsystem video_;
    Handle<SDL_Window> window_ = noHandle<SDL_Window>();
};

}  // namespace engine::sdl
