#include "app/WindowRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "app/Wiring.h"
#include "bus_journey/JourneyAutoplay.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SdlAudioOutput.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/SdlInputSource.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SdlWindow.h"
#include "platform/storage/Storage.h"
#include "platform/ui/UiInputFilter.h"

namespace app {
namespace {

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

// The smoke test's timetable: a screenshot at a time (or at the end) and a quit time.
class RunTimetable {
public:
    explicit RunTimetable(const Options& o) : options_(o) {}
    void AfterFrame(double now, const platform::Renderer& renderer) {
        if (options_.screenshotAt && !shot_ && now >= *options_.screenshotAt) Shoot(renderer);
        if (options_.quitAt && now >= *options_.quitAt) platform::Application::Quit();
    }
    void AtEnd(const platform::Renderer& renderer) {
        if (!options_.screenshotPath.empty() && !shot_) Shoot(renderer);
    }

private:
    void Shoot(const platform::Renderer& renderer) {
        shot_ = true;
        if (platform::Screenshot::CaptureLastFrame(options_.screenshotPath, &renderer)) {
            platform::Log::Info("screenshot saved to " + options_.screenshotPath);
        }
    }
    const Options& options_;
    bool shot_ = false;
};

// With a script the window still needs its events pumped (closing, Escape).
bool PumpWindowOnly(platform::SdlInputSource& window) {
    platform::RawInput raw;
    window.Poll(raw);
    return raw.keys.test(static_cast<size_t>(platform::KeyCode::Escape));
}

void FrameLoop(platform::Engine& engine, platform::SdlWindow& window, platform::SdlInputSource& windowInput,
               bool scripted, const platform::Renderer& renderer, RunTimetable& timetable) {
    TitleCounter title(window);
    Clock::time_point last = Clock::now() - FrameTime();
    while (!platform::Application::quitRequested()) {
        const Clock::time_point start = Clock::now();
        const float dt = std::min(std::chrono::duration<float>(start - last).count(), WindowRun::kMaxFrameSeconds);
        last = start;
        const platform::Vector2 pixels = window.drawableSize();
        platform::Screen::SetSize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        const bool escapeHeld = scripted && PumpWindowOnly(windowInput);
        engine.Frame(dt);
        if (escapeHeld || platform::Input::GetKeyDown(platform::KeyCode::Escape)) platform::Application::Quit();
        timetable.AfterFrame(engine.clock.unscaledTime, renderer);
        title.Frame(engine.clock.unscaledTime);
        std::this_thread::sleep_until(start + FrameTime());
    }
}

}  // namespace

std::optional<int> RunWindow(const Options& options) {
    platform::WindowSettings settings;
    settings.title = WindowRun::kTitle;
    settings.allowOffscreen = OffscreenRequested();
    std::unique_ptr<platform::SdlWindow> window = platform::SdlWindow::Open(settings);
    if (!window) return std::nullopt;
    auto renderer = std::make_unique<platform::GlRenderer>(*window);
    if (!renderer->ok()) return std::nullopt;

    WireLog();
    platform::Random::InitState(options.seed);
    platform::Application::SetTargetFrameRate(WindowRun::kDefaultFrameRate);
    platform::ScriptedInput script;
    if (!WireScriptedInput(options, script)) return 2;
    const bool scripted = script.actionCount() > 0 || options.autoplay;
    if (!WireStorage(options)) return kExitStoreInUse;
    game::JourneyAutoplay autoplay;
    {
        platform::SdlInputSource windowInput(window.get());
        // The finger: the autoplay, a script, or the mouse and touch screen.
        platform::InputSource& finger = options.autoplay        ? static_cast<platform::InputSource&>(autoplay)
                                        : script.actionCount() ? static_cast<platform::InputSource&>(script)
                                                               : windowInput;
        platform::UiInputFilter ui(finger);
        platform::InputSystem input(ui);
        platform::SdlAudioOutput sound;
        sound.Open();  // no device: no sound, logged
        platform::AudioSystem audio(sound);
        platform::Engine engine;
        // After the engine, so it goes first and the colliders find no world.
        platform::PhysicsSystem physics;
        RunTimetable timetable(options);
        StartGame(engine, audio, {&input, &physics, &audio, renderer.get()});
        platform::Log::Info("window run: " + window->videoDriver());
        FrameLoop(engine, *window, windowInput, scripted, *renderer, timetable);
        timetable.AtEnd(*renderer);
        engine.NotifyQuit();
        const double seconds = std::max(engine.clock.unscaledTime, 1e-3);
        platform::Log::Info("window run ended: " + std::to_string(renderer->framesRendered()) + " frames, " +
                            std::to_string(static_cast<int>(renderer->framesRendered() / seconds)) + " fps");
    }
    renderer.reset();
    platform::Storage::Set(nullptr);
    return 0;
}

}  // namespace app
