/*
 * Plays the game without a window on a simulated clock: the loop hands the engine one fixed frame
 * after another until the requested seconds pass, the application asks to quit, or the autoplay is
 * finished. The log, random seed, input and storage are wired first, and a bad script or a data
 * folder in use ends the run before the services are built. One input source acts as the finger,
 * and with autoplay on, its result sets the exit code.
 */
#include "app/Runner.h"

#include <string>

#include "app/Wiring.h"
#include "platform/ads/AdsInputFilter.h"
#include "bus_journey/JourneyAutoplay.h"
#include "park/LoopAutoplay.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/ScriptedInput.h"
#include "platform/services/ServiceStack.h"
#include "platform/storage/Storage.h"

namespace app {
namespace {

struct AdsRun {
    static constexpr float kCloseAfter = 6.f;  // seconds on screen
};

// 0 for a won level; a lost level or no outcome in time is a failed run.
int AutoplayExitCode(const game::JourneyAutoplay& autoplay) {
    if (autoplay.outcome() == game::JourneyAutoplay::Outcome::Won) return 0;
    if (!autoplay.done()) platform::Log::Warning("autoplay: no outcome before the run's end");
    return 1;
}

}  // namespace

int RunHeadless(const Options& options) {
    WireLog();
    platform::Random::InitState(options.seed);
    platform::ScriptedInput input;
    if (!WireScriptedInput(options, input)) return 2;
    if (!WireStorage(options)) return kExitStoreInUse;
    game::JourneyAutoplay autoplay(options.reckless);
    game::LoopAutoplay loop(options.levels);
    // A positive level count picks the loop over the plain autoplay. Either one takes the finger
    // away from a script, though the script is still loaded and its errors still end the run with
    // 2.
    const bool looping = options.autoplay && options.levels > 0;
    auto autoplayDone = [&] { return looping ? loop.done() : autoplay.done(); };
    int code = 0;
    {
        // Scripted presses on buttons click them, as a finger would; so do the autoplay's.
        platform::InputSource& finger = looping            ? static_cast<platform::InputSource&>(loop)
                                        : options.autoplay ? static_cast<platform::InputSource&>(autoplay)
                                                           : static_cast<platform::InputSource&>(input);
        auto services = platform::ServiceStack::Headless(
            {.finger = &finger, .buttonsClick = true, .adTouches = true, .logPlays = true});
        platform::Engine& engine = services->engine();
        // Test ads close on their own unless a player is there to close them.
        AdsWiring ads(options, engine, AdsRun::kCloseAfter);
        if (!ads.ok()) return 2;
        platform::Log::Info("headless run: " + SecondsText(options.seconds) + " s, seed " +
                            std::to_string(options.seed));
        StartGame(*services, options);
        // The microsecond taken off absorbs rounding: if 0.1 s frames add up to 0.9999999 in a 1 s
        // run, the loop stops there and no eleventh frame runs.
        double end = engine.clock.unscaledTime + options.seconds - 1e-6;
        bool levelSet = false;
        while (engine.clock.unscaledTime < end && !platform::Application::quitRequested() &&
               !(options.autoplay && autoplayDone())) {
            // ApplyLevel answers false until the profile exists, so it is tried before each frame
            // and left alone once it has succeeded.
            if (!levelSet) levelSet = ApplyLevel(options.level);
            engine.Frame(options.frameSeconds);
        }
        if (looping) {
            if (!loop.done()) platform::Log::Warning("autoplay: the levels were not all played before the run's end");
            code = loop.won() ? 0 : 1;
        } else if (options.autoplay) {
            code = AutoplayExitCode(autoplay);
        }
        engine.NotifyQuit();
        platform::Log::Info("headless run ended");
    }
    // The block above has already destroyed the ads and the services, so the store outlives them.
    platform::Storage::Set(nullptr);
    return code;
}

}  // namespace app
