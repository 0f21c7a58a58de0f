#pragma once
// The game in a window: SDL2 and OpenGL for the picture, the mouse or a touch
// screen as the one finger, the sound device, a real-time clock at the target
// frame rate.
#include <optional>

#include "app/Options.h"

namespace app {

// Runs until the window closes, Escape, or --quit-at; returns the exit code,
// or none when there is no display or no usable GL (nothing wired yet, so the
// caller can run headless instead).
std::optional<int> RunWindow(const Options& options);

}  // namespace app
