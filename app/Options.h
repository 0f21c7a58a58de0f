#pragma once
// Command line of the game executable.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct OptionDefaults {
    // Enough for the start-up and a slow level; the run ends with the level's outcome.
    static constexpr float kAutoplaySeconds = 300.f;
};

struct Options {
    bool headless = false;
    float seconds = 10.f;        // game time the headless run covers
    float frameSeconds = 1.f / 60.f;
    unsigned seed = 1;
    std::string dataDir;         // empty: the user's data folder
    // Scripted input of the headless run (seconds of the run's clock).
    std::optional<float> holdFrom;   // the primary pointer goes down here
    std::optional<float> releaseAt;  // ... and up here; none: held to the end
    std::string inputScript;         // file of input actions, see docs/input.md
    // Window runs: a PNG of the frame at a time (or at the end), and a time to quit.
    std::optional<float> screenshotAt;
    std::string screenshotPath;      // default "screenshot.png" when only the time is given
    std::optional<float> quitAt;
    // The headless run plays the bus journey through the pointer by itself
    // and ends when the level is won or lost.
    bool autoplay = false;
    // The simulated ads network: a script file (empty: test ads), and the
    // moments the application itself goes to the background and returns.
    std::string adsScript;
    std::optional<float> backgroundAt;
    std::optional<float> foregroundAt;
    bool help = false;
};

// Returns none and fills error for a malformed command line.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string* error);
const char* Usage();

}  // namespace app
