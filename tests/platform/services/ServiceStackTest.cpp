/*
 * Checks which services a headless stack creates, how it makes them current, and how it takes them
 * down. A stack either owns its engine or is lent one, and the tests destroy the two in both
 * orders. A shared busy scene gives physics and audio live objects to let go of, and running an
 * engine frame drives whatever services were added.
 */
#include "platform/services/ServiceStack.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ManualInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"

namespace platform {
namespace {

constexpr float kFrame = 1.f / 60.f;

// A body in the world and a looping clip playing: what a stack must tear down
// in the right order (run under the sanitizers, a wrong one is a use after free).
void FillScene() {
    // The object goes into the current engine, so a stack or an engine must exist before this is
    // called.
    GameObject* go = GameObject::Create("busy");
    go->AddComponent<BoxCollider>();
    go->AddComponent<Rigidbody>();
    auto* source = go->AddComponent<AudioSource>();
    source->clip = AudioClip::Create("loop", std::vector<float>(44100, 0.2f));
    source->loop = true;
    source->Play();
}

// Pairs a set of options with the services they should yield. Options not named in an initialiser
// keep their defaults, and the first case shows that the defaults ask for all four services.
struct Wanted {
    const char* name;
    ServiceOptions options;
    bool input, physics, audio, render;
};

TEST(ServiceStackTest, MakesExactlyTheServicesAskedForAndTheCurrentOnesAreThem) {
    const std::vector<Wanted> cases = {
        {"everything", {}, true, true, true, true},
        {"physics only", {.input = false, .audio = false, .render = false}, false, true, false, false},
        {"sound only", {.input = false, .physics = false, .render = false}, false, false, true, false},
        {"input and renderer", {.physics = false, .audio = false}, true, false, false, true},
    };
    for (const Wanted& c : cases) {
        SCOPED_TRACE(c.name);
        // The stack dies at the end of each pass, with its scene still live, before the next one
        // is built. That keeps the checks on the current services about this stack alone.
        auto services = ServiceStack::Headless(c.options);
        EXPECT_EQ(services->input() != nullptr, c.input);
        EXPECT_EQ(services->hand() != nullptr, c.input) << "no finger given: a hand-driven one";
        EXPECT_EQ(services->physics() != nullptr, c.physics);
        EXPECT_EQ(services->audio() != nullptr, c.audio);
        EXPECT_EQ(services->recording() != nullptr, c.audio);
        EXPECT_EQ(services->renderer() != nullptr, c.render);
        EXPECT_EQ(Engine::Current(), &services->engine());
        if (c.physics) EXPECT_EQ(PhysicsSystem::Current(), services->physics());
        if (c.audio) EXPECT_EQ(AudioSystem::Current(), services->audio());
        if (c.render) EXPECT_EQ(Renderer::Current(), services->renderer());
        FillScene();
        services->engine().Frame(kFrame);
        // Nothing here calls the renderer directly; the single engine frame must have rendered
        // once.
        if (c.render) EXPECT_EQ(services->renderer()->framesRendered(), 1);
    }
    // The last stack is gone by now, so these pointers must have been cleared and not left
    // dangling.
    EXPECT_EQ(Engine::Current(), nullptr);
    EXPECT_EQ(PhysicsSystem::Current(), nullptr);
    EXPECT_EQ(AudioSystem::Current(), nullptr);
}

TEST(ServiceStackTest, TheGivenFingerDrivesInputAndTheHandIsNotMade) {
    // Declared before the stack, so it is destroyed after it: the stack uses this finger without
    // owning it.
    ManualInput finger;
    auto services = ServiceStack::Headless({.finger = &finger, .physics = false, .audio = false});
    EXPECT_EQ(services->hand(), nullptr);
    finger.PressButton();
    // The press reaches Input when a frame polls the finger.
    services->engine().Frame(kFrame);
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST(ServiceStackTest, PlaysAreLoggedOnlyWhenAsked) {
    for (bool logPlays : {false, true}) {
        auto services = ServiceStack::Headless({.logPlays = logPlays});
        int plays = 0;
        // Finding the text at position 0 makes this a prefix test, and "loop" is the name of the
        // clip in the scene. The hook goes in before the scene is filled so that it is listening
        // when the clip starts.
        int hook = Log::AddHook([&](const std::string& text, const std::string&, LogType) {
            if (text.rfind("sound loop", 0) == 0) ++plays;
        });
        FillScene();
        services->engine().Frame(kFrame);
        // The hook holds a reference to plays, so it has to go before that variable leaves scope.
        Log::RemoveHook(hook);
        EXPECT_EQ(plays, logPlays ? 1 : 0);
    }
}

TEST(ServiceStackTest, ALentEngineKeepsItsObjectsAndStopsCallingTheServicesOnceTheStackIsGone) {
    Engine engine;
    auto services = ServiceStack::Headless({.engine = &engine});
    EXPECT_EQ(&services->engine(), &engine);
    FillScene();
    engine.Frame(kFrame);
    services.reset();
    engine.Frame(kFrame);  // would reach freed services if they were still added
    // The one object is the busy one, which belongs to the lent engine and not to the stack.
    EXPECT_EQ(engine.objectCount(), 1u);
}

TEST(ServiceStackTest, AStackOutlivingItsLentEngineLeavesItAlone) {
    // Held by pointer so that it can be destroyed before the stack, the reverse of the previous
    // test.
    auto engine = std::make_unique<Engine>();
    auto services = ServiceStack::Headless({.engine = engine.get()});
    FillScene();
    engine.reset();
    services.reset();  // must not reach the freed engine
    SUCCEED();
}

}  // namespace
}  // namespace platform
