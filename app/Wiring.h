#pragma once
// What the headless and the window runs wire the same way: the log lines,
// the profile store, the scripted finger, and the game's content with the
// engine systems in the order they run.
#include <initializer_list>

#include "app/Options.h"

namespace platform {
class AudioSystem;
class Engine;
class EngineSystem;
class ScriptedInput;
}  // namespace platform

namespace app {

inline constexpr const char* kAppName = "bus-to-park";

// Plain lines on stdout (errors and warnings on stderr), stamped with game time.
void WireLog();
// The profile lives in one SQLite file in the data folder; a store that cannot
// be opened leaves the game playable on a memory store for this run. False
// (said in one line) when another game is writing that folder: this one must
// exit rather than write over its progress.
bool WireStorage(const Options& options);
// Exit status of a game that found its data folder in use.
inline constexpr int kExitStoreInUse = 3;
// The script file and the one hold of the options; false when the script has errors.
bool WireScriptedInput(const Options& options, platform::ScriptedInput& input);
// Registers the content, sets the mixer, adds the systems and loads the first scene.
void StartGame(platform::Engine& engine, platform::AudioSystem& audio,
               std::initializer_list<platform::EngineSystem*> systems);

}  // namespace app
