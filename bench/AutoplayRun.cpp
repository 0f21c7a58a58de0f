/*
 * Plays levels by autoplay and collects timings. Each entry point resets storage, seed and the
 * halted flag, then hands a finger to Play, which builds an engine with its systems and runs it to
 * the finger's end or a time limit. The physics system is wrapped so that its fixed steps are
 * timed, and the figures gather in the AutoplayResult that the caller gets back.
 */
#include "bench/AutoplayRun.h"

#include "bench/StepTiming.h"

#include <memory>

#include "bus_journey/JourneyAutoplay.h"
#include "bus_journey/JourneyState.h"
#include "foundation/NewProfile.h"
#include "park/LoopAutoplay.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/render/NullRenderer.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/storage/Storage.h"
#include "platform/ui/UiInputFilter.h"

namespace bench {
namespace {

struct AutoplaySettings {
    static constexpr float kFrame = 1.f / 60.f;  // the headless runner's frame
    static constexpr float kMaxSeconds = 300.f;
    static constexpr uint32_t kSeed = 1;
};

// Stands in the engine for the physics system and times each of its steps.
class TimedPhysics final : public platform::EngineSystem {
public:
    explicit TimedPhysics(platform::PhysicsSystem& physics, AutoplayResult& result) : physics_(physics), result_(result) {}
    void FixedStep(float dt) override {
        double start = NowSeconds();
        physics_.FixedStep(dt);
        result_.stepSeconds.push_back(NowSeconds() - start);
    }

private:
    platform::PhysicsSystem& physics_;
    AutoplayResult& result_;
};

// Destroys every road's obstacles before they take part in a step.
class ObstacleRemover final : public platform::EngineSystem {
public:
    void BeginFrame() override {
        while (platform::GameObject* obstacles = platform::GameObject::Find("Obstacles")) platform::DestroyImmediate(obstacles);
    }
};

// One run from the start-up scene with finger as the only input; true when done() said so in time.
// Called before each frame with the simulated time so far.
using FrameHook = std::function<void(double)>;

template <class Finger>
bool Play(Finger& finger, float maxSeconds, const std::function<void(platform::PhysicsSystem&)>& setup,
          AutoplayResult& result, const std::function<bool()>& won, platform::EngineSystem* extra = nullptr,
          const FrameHook& beforeFrame = {}) {
    // Declared outside the block below, so the input, audio and renderer systems outlive the
    // engine they are added to.
    platform::UiInputFilter ui(finger);
    platform::InputSystem input(ui);
    platform::RecordingAudioOutput sound;
    platform::AudioSystem audio(sound);
    platform::NullRenderer renderer;
    bool ok = false;
    {
        platform::Engine engine;
        platform::PhysicsSystem physics;
        if (setup) setup(physics);
        // Only this wrapper is added to the engine; with the physics system added as well, each
        // step would run twice.
        TimedPhysics timed(physics, result);
        for (platform::EngineSystem* s : {static_cast<platform::EngineSystem*>(&input), static_cast<platform::EngineSystem*>(&timed),
                                          static_cast<platform::EngineSystem*>(&audio), static_cast<platform::EngineSystem*>(&renderer)}) {
            engine.AddSystem(s);
        }
        if (extra) engine.AddSystem(extra);
        platform::SceneManager::LoadScene(0);
        bool ended = engine.RunUntil(
            [&] {
                // The end test doubles as the frame hook, which runs before the finger is asked
                // whether it is done.
                if (beforeFrame) beforeFrame(engine.clock.unscaledTime);
                return finger.done();
            },
            maxSeconds, AutoplaySettings::kFrame);
        // The win is asked for only if the run ended in time; a timeout or a loss leaves
        // simulatedSeconds at 0.
        ok = ended && won();
        if (ok) result.simulatedSeconds = engine.clock.unscaledTime;
        // Being declared after the engine, timed and physics are destroyed before it, so timed is
        // taken off the engine by hand first.
        engine.RemoveSystem(&timed);
        if (extra) engine.RemoveSystem(extra);
        physics.Record(nullptr);
    }
    return ok;
}

void FreshStart() {
    platform::Storage::Set(std::make_unique<platform::MemoryKeyValueStore>());
    platform::Random::InitState(AutoplaySettings::kSeed);
    // A static flag, which an earlier run in this process may have left set.
    game::JourneyState::isHalted = false;
}

}  // namespace

AutoplayResult PlayLevelOne(const std::function<void(platform::PhysicsSystem&)>& setup) {
    FreshStart();
    game::JourneyAutoplay autoplay;
    AutoplayResult result;
    Play(autoplay, AutoplaySettings::kMaxSeconds, setup, result,
         [&] { return autoplay.outcome() == game::JourneyAutoplay::Outcome::Won; });
    platform::Storage::Set(nullptr);
    return result;
}

AutoplayResult PlayLevelOneWithoutObstacles() {
    FreshStart();
    game::JourneyAutoplay autoplay;
    AutoplayResult result;
    ObstacleRemover remover;
    Play(autoplay, AutoplaySettings::kMaxSeconds, {}, result,
         [&] { return autoplay.outcome() == game::JourneyAutoplay::Outcome::Won; }, &remover);
    platform::Storage::Set(nullptr);
    return result;
}

AutoplayResult PlayLevels(int levels) {
    FreshStart();
    game::LoopAutoplay loop(levels);
    AutoplayResult result;
    // Each frame counts to the park when it began there.
    bool inPark = false;
    double lastSim = 0.0, lastWall = NowSeconds();
    auto split = [&](double sim) {
        double wall = NowSeconds();
        // Judges the span just finished by the park state read at its start. If that state turns
        // true at the call for 2.0 and the next call comes at 2.5, then 0.5 s goes to the park;
        // the span before 2.0, in which the park was entered, does not count.
        if (inPark) {
            result.parkSimulatedSeconds += sim - lastSim;
            result.parkWallSeconds += wall - lastWall;
        }
        game::NewProfile* profile = game::NewProfile::Instance();
        inPark = profile && profile->InPark();
        lastSim = sim;
        lastWall = wall;
    };
    // The limit grows with the count: 3 levels get 900 simulated seconds.
    Play(loop, AutoplaySettings::kMaxSeconds * static_cast<float>(levels), {}, result, [&] { return loop.won(); }, nullptr, split);
    platform::Storage::Set(nullptr);
    return result;
}

}  // namespace bench
