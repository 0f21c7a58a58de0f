#pragma once
// What the headless and the window runs wire the same way: the log lines,
// the profile store, the scripted finger, and the game's content with the
// engine's services and the simulated ads network.
#include <memory>

#include "app/Options.h"
#include "platform/core/Engine.h"

namespace platform {
class AdNetwork;
class AdsSystem;
class ScriptedInput;
class ServiceStack;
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
// The simulated ads network of the run: the options' script or test ads
// (closing on their own after closeAfter seconds; below 0 only the player
// closes them), one "ads:" line per load, show, reward and close, and the
// application's own trips to the background. Made before StartGame.
class AdsWiring : public platform::EngineSystem {
public:
    AdsWiring(const Options& options, platform::Engine& engine, float closeAfter);
    ~AdsWiring();
    // False when the script has errors.
    bool ok() const { return ok_; }
    // Each frame, also while paused: the background and foreground moments of the options.
    void BeginFrame() override;

private:
    const Options& options_;
    platform::Engine& engine_;
    std::shared_ptr<platform::AdNetwork> network_;
    std::unique_ptr<platform::AdsSystem> system_;
    bool ok_ = true;
    bool wentBackground_ = false;
    bool cameBack_ = false;
};

// Registers the content with the options' debug settings, sets the mixer
// and loads the first scene.
void StartGame(platform::ServiceStack& services, const Options& options);

// Puts the profile on that level once it exists (before the first level is
// built); true once done or when no level was asked for (0).
bool ApplyLevel(int level);

}  // namespace app
