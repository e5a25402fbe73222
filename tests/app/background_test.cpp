#include <SDL.h>

#include "engine/audio.h"
#include "engine/director.h"
#include "tests/support/journey.h"
#include "tests/support/scoped_variable.h"

namespace bxxl {
namespace {

// What the desktop's window manager does to the window.
void tellTheWindow(SDL_WindowEventID change) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = change;
    SDL_PushEvent(&event);
    // The journey's own frames leave the window's events alone: a whole frame reads them.
    engine::director().frame(1.f / 60);
}

// A desktop window out of sight stands for the phone's background: the game stands still and its music stops.
class Background : public UnlaunchedJourney {
protected:
    ScopedVariable video{"SDL_VIDEODRIVER", "dummy"};
};

TEST_F(Background, AMinimisedOrHiddenWindowHoldsTheGameAndItsMusicUntilItComesBack) {
    windowed = true;
    launch();
    logInAsVeteran();
    ASSERT_FALSE(engine::audio().currentMusic().empty());

    for (const auto& [away, back] : {std::pair{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                                     std::pair{SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}}) {
        tellTheWindow(away);
        EXPECT_TRUE(engine::director().isPaused());
        EXPECT_TRUE(engine::audio().isMusicPaused());
        const double stillAt = engine::director().time();
        player.run(2);
        EXPECT_EQ(engine::director().time(), stillAt);

        tellTheWindow(back);
        player.run(1);
        EXPECT_FALSE(engine::director().isPaused());
        EXPECT_FALSE(engine::audio().isMusicPaused());
        EXPECT_GT(engine::director().time(), stillAt);
    }
}

}  // namespace
}  // namespace bxxl
