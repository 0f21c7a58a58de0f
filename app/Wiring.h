#pragma once
// What the headless and the window runs wire the same way: the log lines,
// the profile store, the scripted finger, and the game's content with the
// engine's services.
#include "app/Options.h"

namespace platform {
class ScriptedInput;
class ServiceStack;
}  // namespace platform

namespace app {

inline constexpr const char* kAppName = "bus-to-park";

// Plain lines on stdout (errors and warnings on stderr), stamped with game time.
void WireLog();
// The profile lives in one SQLite file in the data folder; a store that cannot
// be opened leaves the game playable on a memory store for this run.
void WireStorage(const Options& options);
// The script file and the one hold of the options; false when the script has errors.
bool WireScriptedInput(const Options& options, platform::ScriptedInput& input);
// Registers the content, sets the mixer and loads the first scene.
void StartGame(platform::ServiceStack& services);

}  // namespace app
