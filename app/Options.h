#pragma once
// Command line of the game executable.
#include <filesystem>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct OptionDefaults {
    // Enough for the start-up and a slow level; the run ends with the level's outcome.
    static constexpr float kAutoplaySeconds = 300.f;
    static constexpr int kMaxLevels = 1000;
    // The longest run and the latest time any option may name: a day of game time.
    static constexpr float kMaxSeconds = 86400.f;
    // From the log line to its screenshot: the next frames show what it says.
    static constexpr float kEventShotDelaySeconds = 0.25f;
    static constexpr int kMinWindowSide = 64;    // pixels
    static constexpr int kMaxWindowSide = 8192;
    static constexpr int kMaxDebugType = 2;
};

inline constexpr const char* kNoScreenAdvice = "on a machine without a screen, run it under xvfb-run (see README)";

// A window screenshot taken when the log first says something.
struct EventShot {
    std::string text;  // part of a log line
    std::string path;  // PNG file
};

struct Options {
    bool headless = false;
    float seconds = 10.f;        // game time the headless run covers
    float frameSeconds = 1.f / 60.f;
    unsigned seed = 1;
    std::string dataDir;         // empty: the user's data folder
    // Scripted input of the headless run (seconds of the run's clock).
    std::optional<float> holdFrom;   // the primary pointer goes down here
    std::optional<float> releaseAt;  // ... and up here; none: held until the run ends
    std::string inputScript;         // file of input actions, see docs/input.md
    // Window runs: a PNG of the frame at a time (or at the end), and a time to quit.
    std::optional<float> screenshotAt;
    std::string screenshotPath;      // default "screenshot.png" when only the time is given
    std::optional<float> quitAt;
    std::vector<EventShot> eventShots;
    int windowWidth = 0, windowHeight = 0;  // window size in pixels; 0: the default 540 x 960
    // The headless run plays the bus journey through the pointer by itself
    // and ends when the level is won or lost.
    bool autoplay = false;
    // The autoplay holds through every obstacle: hits, crashes, replacements.
    bool reckless = false;
    // The profile plays this level instead of its stored one (0: stored).
    int level = 0;
    // With the autoplay: this many levels in a row, each with its park visit; 0: the bus level only.
    int levels = 0;
    // The simulated ads network: a script file (empty: test ads), and the
    // moments the application itself goes to the background and returns.
    std::string adsScript;
    std::optional<float> backgroundAt;
    std::optional<float> foregroundAt;
    // The device's local clock, in seconds since the epoch; none: the real one.
    // A fixed clock makes two runs' logs the same line for line.
    std::optional<int64_t> localTime;
    // The scene "Main" ships with the developer page's cheats and error
    // handling off; a developer's run switches them on.
    bool cheats = false;
    int debugType = 0;  // 0 off, 1 show a logged error, 2 restart on an error
    bool help = false;
};

// Returns none and fills error for a malformed command line.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string* error);
const char* Usage();
// Seconds as people write them: "300", "12.5".
std::string SecondsText(float seconds);
// The first flag given that only a window run can honour, or empty.
std::string WindowOnlyFlag(const Options& options);
// Makes the relative file and folder options absolute against from, the
// folder the command was typed in.
void ResolvePaths(Options& options, const std::filesystem::path& from);

}  // namespace app
