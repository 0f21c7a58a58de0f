/*
 * Runs the game in a window in real time: measured frame times go to the engine, and the thread
 * sleeps away what is left of each frame. The timetable looks at the engine's clock after a frame
 * to take screenshots or quit, and a log hook marks the lines that trigger shots. The order of
 * wiring matters: the window and services come up before storage, so that a run without a usable
 * display can still go headless. Teardown goes from ads to services to storage.
 */
#include "app/WindowRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/Wiring.h"
#include "platform/ads/AdsInputFilter.h"
#include "bus_journey/JourneyAutoplay.h"
#include "park/LoopAutoplay.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/SdlInputSource.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SdlWindow.h"
#include "platform/input/InputSystem.h"
#include "platform/services/ServiceStack.h"
#include "platform/storage/Storage.h"

namespace app {
namespace {

struct AdsRun {
    static constexpr float kCloseAfter = 15.f;  // seconds on screen
};

using Clock = std::chrono::steady_clock;

struct WindowRun {
    static constexpr const char* kTitle = "Bus to Park";
    static constexpr int kDefaultFrameRate = 60;
    static constexpr float kMaxFrameSeconds = 0.25f;  // a stall (dragging the window) is not a leap in the game
    static constexpr double kTitleEverySeconds = 0.5;
};

// SDL's offscreen driver only when asked for by name, so that `game` on a
// machine without a display runs headless rather than invisibly.
bool OffscreenRequested() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && std::string(driver) == "offscreen";
}

// One frame at the application's target rate (60 when it sets none).
Clock::duration FrameTime() {
    // A target of 0 or less falls back to 60, about 16.7 ms a frame; 30 gives 33.3 ms. The rate is
    // read on each call, so a change made during the run takes effect.
    const int fps = platform::Application::targetFrameRate();
    const double seconds = 1.0 / (fps > 0 ? fps : WindowRun::kDefaultFrameRate);
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// The fps in the title of development builds, refreshed twice a second.
class TitleCounter {
public:
    explicit TitleCounter(platform::SdlWindow& window) : window_(window) { window_.SetTitle(WindowRun::kTitle); }
    void Frame(double now) {
        ++frames_;
        // Frames keep counting until the half second has passed, so the rate is an average: 31
        // frames in 0.51 s is 60.8, and the added 0.5 rounds it to 61.
        if (!platform::Application::isDevelopmentBuild() || now - since_ < WindowRun::kTitleEverySeconds) return;
        const int fps = static_cast<int>(frames_ / (now - since_) + 0.5);
        window_.SetTitle(std::string(WindowRun::kTitle) + " - " + std::to_string(fps) + " fps");
        frames_ = 0;
        since_ = now;
    }

private:
    platform::SdlWindow& window_;
    int frames_ = 0;
    double since_ = 0;
};

// The smoke test's timetable: screenshots at a time, at the end or a moment
// after a log line, and a quit time.
class RunTimetable {
public:
    explicit RunTimetable(const Options& o) : options_(o) {
        for (const EventShot& shot : o.eventShots) pending_.emplace_back(shot);
        // The hook captures this, so it must not outlive the object: the destructor removes it and
        // copying is ruled out. Without event shots no hook is added and hook_ stays 0.
        if (!pending_.empty()) hook_ = platform::Log::AddHook([this](const std::string& text, const std::string&,
                                                                     platform::LogType) { Heard(text); });
    }
    ~RunTimetable() {
        if (hook_) platform::Log::RemoveHook(hook_);
    }
    RunTimetable(const RunTimetable&) = delete;
    RunTimetable& operator=(const RunTimetable&) = delete;

    void AfterFrame(double now, const platform::Renderer& renderer) {
        if (options_.screenshotAt && !shot_ && now >= *options_.screenshotAt) ShootTheOne(renderer);
        for (PendingShot& p : pending_) {
            // Heard only sets a flag; the first AfterFrame to see it fixes the due time from that
            // frame's clock. With a delay of d and a frame ending at 4.0, the shot is taken after
            // the first frame that ends at 4.0 + d or later.
            if (p.heard && !p.due) p.due = now + OptionDefaults::kEventShotDelaySeconds;
            if (p.due && !p.taken && now >= *p.due) {
                p.taken = true;
                Shoot(p.shot.path, renderer);
            }
        }
        // Checked after the shots, so one that falls due in the same frame as the quit is still
        // taken.
        if (options_.quitAt && now >= *options_.quitAt) platform::Application::Quit();
    }
    void AtEnd(const platform::Renderer& renderer) {
        // A path without a time means the last frame; the same line also covers a time that the
        // run ended too early to reach.
        if (!options_.screenshotPath.empty() && !shot_) ShootTheOne(renderer);
        for (const PendingShot& p : pending_) {
            if (p.taken) continue;
            platform::Log::Error("screenshot " + p.shot.path + " not taken: no log line said '" + p.shot.text + "'");
            failed_ = true;
        }
    }
    // A screenshot asked for and not written fails the run.
    bool failed() const { return failed_; }

private:
    struct PendingShot {
        explicit PendingShot(EventShot s) : shot(std::move(s)) {}
        EventShot shot;
        bool heard = false;
        std::optional<double> due;
        bool taken = false;
    };
    // Runs inside the log: only marks, never logs.
    void Heard(const std::string& text) {
        for (PendingShot& p : pending_) {
            if (!p.heard && text.find(p.shot.text) != std::string::npos) p.heard = true;
        }
    }
    void ShootTheOne(const platform::Renderer& renderer) {
        // Set before the capture, so a failed one is not tried again after every later frame.
        shot_ = true;
        Shoot(options_.screenshotPath, renderer);
    }
    void Shoot(const std::string& path, const platform::Renderer& renderer) {
        if (platform::Screenshot::CaptureLastFrame(path, &renderer)) {
            platform::Log::Info("screenshot saved to " + path);
        } else {
            failed_ = true;
        }
    }
    // Held by reference: the options must outlive the timetable.
    const Options& options_;
    std::vector<PendingShot> pending_;
    int hook_ = 0;
    bool shot_ = false;
    bool failed_ = false;
};

// With a script the window still needs its events pumped (closing, Escape).
bool PumpWindowOnly(platform::SdlInputSource& window) {
    // The polled state is dropped except for Escape, so the mouse cannot disturb the script's
    // finger.
    platform::RawInput raw;
    window.Poll(raw);
    return raw.keys.test(static_cast<size_t>(platform::KeyCode::Escape));
}

void FrameLoop(platform::Engine& engine, platform::SdlWindow& window, platform::SdlInputSource& windowInput,
               bool scripted, const platform::Renderer& renderer, RunTimetable& timetable, int level) {
    TitleCounter title(window);
    bool levelSet = false;
    // Starts one frame in the past, so the first dt is about a normal frame and not close to zero.
    Clock::time_point last = Clock::now() - FrameTime();
    while (!platform::Application::quitRequested()) {
        const Clock::time_point start = Clock::now();
        // After a 2 s stall the game moves on by 0.25 s and the rest is dropped, not caught up
        // later, since last moves to the new start.
        const float dt = std::min(std::chrono::duration<float>(start - last).count(), WindowRun::kMaxFrameSeconds);
        last = start;
        const platform::Vector2 pixels = window.drawableSize();
        platform::Screen::SetSize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        const bool escapeHeld = scripted && PumpWindowOnly(windowInput);
        if (!levelSet) levelSet = ApplyLevel(level);
        engine.Frame(dt);
        if (escapeHeld || platform::Input::GetKeyDown(platform::KeyCode::Escape)) platform::Application::Quit();
        timetable.AfterFrame(engine.clock.unscaledTime, renderer);
        title.Frame(engine.clock.unscaledTime);
        // Measured from the frame's start, so 6 ms of work leaves about 10.7 ms of sleep at 60
        // fps; a frame that overran does not sleep at all.
        std::this_thread::sleep_until(start + FrameTime());
    }
}

}  // namespace

std::optional<int> RunWindow(const Options& options) {
    platform::WindowSettings settings;
    settings.title = WindowRun::kTitle;
    settings.allowOffscreen = OffscreenRequested();
    if (options.windowWidth > 0 && options.windowHeight > 0) {
        settings.width = options.windowWidth;
        settings.height = options.windowHeight;
    }
    std::unique_ptr<platform::SdlWindow> window = platform::SdlWindow::Open(settings);
    if (!window) return std::nullopt;

    WireLog();
    platform::Random::InitState(options.seed);
    platform::ScriptedInput script;
    if (!WireScriptedInput(options, script)) return 2;
    // Autoplay counts as scripted too: in both cases the window is not the finger and FrameLoop
    // has to pump it.
    const bool scripted = script.actionCount() > 0 || options.autoplay;
    game::JourneyAutoplay autoplay(options.reckless);
    game::LoopAutoplay loop(options.levels);
    // The finger: the autoplay, a script, or (none given) the mouse and touch screen.
    platform::InputSource* finger = options.autoplay && options.levels > 0 ? static_cast<platform::InputSource*>(&loop)
                                    : options.autoplay      ? static_cast<platform::InputSource*>(&autoplay)
                                    : script.actionCount() ? static_cast<platform::InputSource*>(&script)
                                                           : nullptr;
    std::unique_ptr<platform::ServiceStack> services =
        platform::ServiceStack::Window(*window, {.finger = finger, .buttonsClick = true, .adTouches = true});
    if (!services) return std::nullopt;
    // The mouse is the finger on a desktop: drags work as on a touch screen.
    if (platform::InputSystem* input = services->input()) input->simulateTouchesWithMouse = true;
    platform::Application::SetTargetFrameRate(WindowRun::kDefaultFrameRate);
    // Comes after the last return without a value, so a headless fallback does not find the store
    // already open in this same process.
    if (!WireStorage(options)) return kExitStoreInUse;
    platform::Engine& engine = services->engine();
    const platform::Renderer& renderer = *services->renderer();
    // Test ads close on their own unless a player is there to close them.
    auto ads = std::make_unique<AdsWiring>(options, engine, AdsRun::kCloseAfter);
    if (!ads->ok()) return 2;
    RunTimetable timetable(options);
    StartGame(*services, options);
    platform::Log::Info("window run: " + window->videoDriver());
    FrameLoop(engine, *window, *services->windowInput(), scripted, renderer, timetable, options.level);
    timetable.AtEnd(renderer);
    const bool screenshotFailed = timetable.failed();
    engine.NotifyQuit();
    // The floor of a millisecond keeps the division below away from zero when no frame ran.
    const double seconds = std::max(engine.clock.unscaledTime, 1e-3);
    platform::Log::Info("window run ended: " + std::to_string(renderer.framesRendered()) + " frames, " +
                        std::to_string(static_cast<int>(renderer.framesRendered() / seconds)) + " fps");
    // AdsWiring takes itself off the engine in its destructor, and the engine comes from the
    // services, so the ads go first. The store goes last, once the services are gone.
    ads.reset();
    services.reset();
    platform::Storage::Set(nullptr);
    return screenshotFailed ? 1 : 0;
}

}  // namespace app
