/*
 * Turns SDL failures into exceptions and ties a subsystem's start and stop to an object's
 * lifetime.
 */
#include "engine/sdl/handle.h"

#include <SDL.h>
#include <fmt/format.h>

namespace engine::sdl {

Error Error::because(std::string_view what) {
    return Error(fmt::format("{}: {}.", what, SDL_GetError()));
}

Subsystem::Subsystem(uint32_t flag, std::string_view failure) : flag_(flag) {
    // Signals belong to the host process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Throwing here skips the destructor, so a failed start is not paired with a quit.
    if (SDL_InitSubSystem(flag) != 0) throw Error::because(failure);
}

Subsystem::~Subsystem() {
    SDL_QuitSubSystem(flag_);
}

}  // namespace engine::sdl
