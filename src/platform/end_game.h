#pragma once

namespace bxxl {

// Ends the audio engine, then the director.
void endGame();

}  // namespace bxxl
