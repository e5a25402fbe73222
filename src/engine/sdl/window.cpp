/*
 * Opens the desktop window and turns SDL's events into the engine's own. Video is started, with
 * its driver chosen by hints, before the window is created. Each call of takeEvents empties SDL's
 * queue through translate, which drops whatever has no counterpart. Typed characters come as SDL
 * text input, which setTyping turns on and off; Enter and pasted text are made from key presses.
 */
#include "engine/sdl/window.h"

#include <SDL.h>
#include <optional>

namespace engine::sdl {
namespace {

using Kind = InputEvent::Kind;

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

// Left to itself the library falls back on a window that nobody can see.
Subsystem startVideo() {
    // A driver named in the environment is used without looking for a display. An empty variable
    // counts as unset. Otherwise X11 comes first, and Wayland is added only where its own variable
    // is set.
    if (!isSet("SDL_VIDEODRIVER")) {
        const bool wayland = isSet("WAYLAND_DISPLAY");
        if (!wayland && !isSet("DISPLAY")) throw Error("Cannot open a window: there is no display (try --headless).");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return {SDL_INIT_VIDEO, "Cannot open a window on the display"};
}

// Aims at the pixel's centre and turns y round, since SDL counts rows from the top. In a window
// 600 high, row 599 gives 1 - 599.5 / 600, just above 0, the bottom edge. The floor of 1 keeps a
// window of no size from dividing by zero.
InputEvent pointerEvent(Kind kind, SDL_Window* window, int x, int y) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {
        kind,
        {(x + 0.5) / std::max(width, 1) * DesignSize.width, (1 - (y + 0.5) / std::max(height, 1)) * DesignSize.height}};
}

// Stops before the first line end, because a line end in a Text event means Enter: "ab\ncd" gives
// "ab".
std::string firstLineOfClipboard() {
    const std::unique_ptr<char, void (*)(void*)> clipboard(SDL_GetClipboardText(), SDL_free);
    const std::string_view text = clipboard ? clipboard.get() : "";
    return std::string(text.substr(0, text.find_first_of("\r\n")));
}

// Backspace is tested before the repeat check, so holding it goes on deleting, while the other
// keys here count once per press.
std::optional<InputEvent> keyEvent(const SDL_KeyboardEvent& event) {
    if (event.keysym.sym == SDLK_BACKSPACE) return InputEvent{Kind::Backspace};
    if (event.repeat) return std::nullopt;
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return InputEvent{Kind::Back};
        case SDLK_MENU:
        case SDLK_APPLICATION: return InputEvent{Kind::Menu};
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return InputEvent{Kind::Text, {}, "\n"};
        case SDLK_v:
            if (event.keysym.mod & KMOD_CTRL) return InputEvent{Kind::Text, {}, firstLineOfClipboard()};
            return std::nullopt;
        default: return std::nullopt;
    }
}

std::optional<InputEvent> windowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return InputEvent{Kind::Hidden};
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: return InputEvent{Kind::Shown};
        default: return std::nullopt;
    }
}

std::optional<InputEvent> translate(const SDL_Event& event, SDL_Window* window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return pointerEvent(event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release, window, event.button.x,
                                event.button.y);
        case SDL_MOUSEMOTION:
            // Moves without the left button are dropped, so hovering yields no Drag.
            if (!(event.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
            return pointerEvent(Kind::Drag, window, event.motion.x, event.motion.y);
        case SDL_KEYDOWN: return keyEvent(event.key);
        case SDL_TEXTINPUT: return InputEvent{Kind::Text, {}, event.text.text};
        case SDL_WINDOWEVENT: return windowEvent(event.window);
        case SDL_RENDER_DEVICE_RESET: return InputEvent{Kind::SurfaceLost};
        case SDL_QUIT: return InputEvent{Kind::Close};
        default: return std::nullopt;
    }
}

}  // namespace

// The window is created with video running and, as window_ is declared after video_, is destroyed
// before it.
Window::Window(const std::string& title, int width, int height) : video_(startVideo()) {
    window_ = {SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
               SDL_DestroyWindow};
    if (!window_) throw Error::because("Cannot open a window");
}

void Window::setTyping(bool typing) {
    if (typing == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (typing) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

std::vector<InputEvent> Window::takeEvents() {
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (auto input = translate(event, native())) events.push_back(std::move(*input));
    }
    return events;
}

}  // namespace engine::sdl
