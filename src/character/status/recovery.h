#pragma once

namespace bxxl {

// Takes a second off the player's recovery countdowns, and asks the server for each recovery that falls due.
void countDownRecoveries();

}  // namespace bxxl
