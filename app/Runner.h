#pragma once
// Wires the platform backends and runs the game's frame loop.
#include "app/Options.h"

namespace app {

// Runs the game without a window for the given game time; returns the exit code.
int RunHeadless(const Options& options);

}  // namespace app
