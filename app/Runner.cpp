#include "app/Runner.h"

#include <string>

#include "app/Wiring.h"
#include "bus_journey/JourneyAutoplay.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/NullRenderer.h"
#include "platform/storage/Storage.h"
#include "platform/ui/UiInputFilter.h"

namespace app {
namespace {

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
    game::JourneyAutoplay autoplay;
    int code = 0;
    {
        // Scripted presses on buttons click them, as a finger would; so do the autoplay's.
        platform::InputSource& finger = options.autoplay ? static_cast<platform::InputSource&>(autoplay)
                                                         : static_cast<platform::InputSource&>(input);
        platform::UiInputFilter ui(finger);
        platform::InputSystem inputSystem(ui);
        // Output and system before the engine, so the engine's sources go first.
        platform::RecordingAudioOutput sound;
        sound.SetLogPlays(true);
        platform::AudioSystem audio(sound);
        platform::NullRenderer renderer;
        platform::Engine engine;
        // After the engine, so it goes first and the colliders find no world.
        platform::PhysicsSystem physics;
        platform::Log::Info("headless run: " + std::to_string(options.seconds) + " s, seed " +
                            std::to_string(options.seed));
        StartGame(engine, audio, {&inputSystem, &physics, &audio, &renderer});
        double end = engine.clock.unscaledTime + options.seconds - 1e-6;
        while (engine.clock.unscaledTime < end && !platform::Application::quitRequested() &&
               !(options.autoplay && autoplay.done())) {
            engine.Frame(options.frameSeconds);
        }
        if (options.autoplay) code = AutoplayExitCode(autoplay);
        engine.NotifyQuit();
        platform::Log::Info("headless run ended");
    }
    platform::Storage::Set(nullptr);
    return code;
}

}  // namespace app
