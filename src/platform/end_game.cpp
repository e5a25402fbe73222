/*
 * Shuts the game down; sdk::onExit() runs it on the network pump.
 */
#include "platform/end_game.h"

#include "engine/audio.h"
#include "engine/director.h"

namespace bxxl {

void endGame() {
    engine::audio().end();
    engine::director().end();
}

}  // namespace bxxl
