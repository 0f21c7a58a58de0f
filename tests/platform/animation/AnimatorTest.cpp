/*
 * Tests a state machine that is driven by named parameters and stepped by the engine's frames. A
 * controller holds the shared description (parameters, states, rules), while the animator holds
 * the current state, the values and the time played. Most tests set a parameter, run a frame and
 * look at the state, because rules are applied in the frame and not in the setter. Refused calls
 * are checked by counting warnings, so the log capture is created only once the setup is done.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/storage/LogCapture.h"

namespace platform {
namespace {

using storage_test::LogCapture;

// A door: closed until "isOpen", a "kick" trigger slams it shut from anywhere.
std::shared_ptr<AnimatorController> DoorController() {
    auto c = std::make_shared<AnimatorController>("Door");
    // Defaults are passed as floats whatever the type, so the Int "step" gets 3.f. "Closed" is
    // added first and so becomes the starting state. "Open" lasts 0.5 s at a rate read from
    // "speed", and the empty source name makes the last rule apply from any state.
    c->AddParameter("isOpen", AnimatorParameterType::Bool)
        .AddParameter("kick", AnimatorParameterType::Trigger)
        .AddParameter("speed", AnimatorParameterType::Float, 1.f)
        .AddParameter("step", AnimatorParameterType::Int, 3.f)
        .AddState("Closed")
        .AddState("Open", 0.5f, "speed")
        .AddTransition({"Closed", "Open", {{AnimatorConditionMode::If, "isOpen"}}})
        .AddTransition({"Open", "Closed", {{AnimatorConditionMode::IfNot, "isOpen"}}})
        .AddTransition({"", "Closed", {{AnimatorConditionMode::If, "kick"}}});
    return c;
}

// Members are built in declaration order: the engine exists before the object, and the object
// before its component.
struct AnimatorScene : ::testing::Test {
    Engine engine;
    GameObject* go = GameObject::Create("door");
    Animator* animator = go->AddComponent<Animator>();
};

TEST_F(AnimatorScene, WithoutControllerItIsAPlainParameterStore) {
    animator->SetFloat("speed", 10.f);
    animator->SetInteger("lane", 1 << 30);
    animator->SetBool("dead", true);
    animator->SetTrigger("cut");
    EXPECT_EQ(animator->GetFloat("speed"), 10.f);
    EXPECT_EQ(animator->GetInteger("lane"), 1 << 30);
    EXPECT_TRUE(animator->GetBool("dead"));
    EXPECT_TRUE(animator->IsTriggerSet("cut"));
    EXPECT_FALSE(animator->IsTriggerSet("dead"));  // a bool is no trigger
    animator->ResetTrigger("cut");
    EXPECT_FALSE(animator->IsTriggerSet("cut"));
    // Reading an unknown name gives zero and does not create the parameter, as the next check
    // shows.
    EXPECT_EQ(animator->GetFloat("never set"), 0.f);
    EXPECT_FALSE(animator->HasParameter("never set"));
    // With no controller there is no list of states to check against, so any name is accepted as
    // the current state.
    animator->Play("Standing_Texting");
    EXPECT_EQ(animator->currentState(), "Standing_Texting");
}

TEST_F(AnimatorScene, ControllerSeedsDefaultsAndSwappingRestarts) {
    auto door = DoorController();
    // Set before there is a controller, to show that the controller's default of 1 replaces the 7
    // and does not merge with it.
    animator->SetFloat("speed", 7.f);
    animator->SetRuntimeAnimatorController(door);
    EXPECT_EQ(animator->currentState(), "Closed");
    EXPECT_EQ(animator->GetFloat("speed"), 1.f);
    EXPECT_EQ(animator->GetInteger("step"), 3);
    EXPECT_FALSE(animator->GetBool("isOpen"));

    animator->SetFloat("speed", 5.f);
    animator->SetRuntimeAnimatorController(door);  // the same one: nothing changes
    EXPECT_EQ(animator->GetFloat("speed"), 5.f);

    auto other = DoorController();  // same name, another asset
    EXPECT_NE(other, door);
    EXPECT_EQ(other->name(), door->name());
    // Controllers are told apart by identity, not by name, so this one restarts the animator and
    // "speed" goes from 5 back to 1.
    animator->SetRuntimeAnimatorController(other);
    EXPECT_EQ(animator->GetFloat("speed"), 1.f);
    EXPECT_EQ(animator->runtimeAnimatorController(), other);

    // Removing the controller clears both the state and the parameters it had seeded.
    animator->SetRuntimeAnimatorController(nullptr);
    EXPECT_EQ(animator->currentState(), "");
    EXPECT_FALSE(animator->HasParameter("speed"));
}

TEST_F(AnimatorScene, DeclaredTypesAndStatesAreEnforced) {
    animator->SetRuntimeAnimatorController(DoorController());
    LogCapture log;
    // A setter of the wrong type is refused with a warning and the old value stays. The same goes
    // for the bool set on a trigger below.
    animator->SetFloat("isOpen", 1.f);
    EXPECT_FALSE(animator->GetBool("isOpen"));
    animator->SetBool("kick", true);
    EXPECT_FALSE(animator->IsTriggerSet("kick"));
    animator->Play("Flying");
    EXPECT_EQ(animator->currentState(), "Closed");
    // Two setters of the wrong type and one unknown state: one warning each.
    EXPECT_EQ(log.Warnings().size(), 3u);

    // An undeclared name is kept, and logged only once.
    animator->SetFloat("wobble", 2.f);
    animator->SetFloat("wobble", 3.f);
    EXPECT_EQ(animator->GetFloat("wobble"), 3.f);
    // The three from before plus a single one for both "wobble" calls.
    EXPECT_EQ(log.Warnings().size(), 4u);
}

TEST_F(AnimatorScene, TransitionsFollowParametersAndUseUpTriggers) {
    animator->SetRuntimeAnimatorController(DoorController());
    animator->SetBool("isOpen", true);
    engine.Frame(0.1f);
    EXPECT_EQ(animator->currentState(), "Open");
    engine.Frame(0.1f);
    // Staying open is the stable result: the rule back to "Closed" needs isOpen to be false.
    EXPECT_EQ(animator->currentState(), "Open");

    animator->SetTrigger("kick");
    engine.Frame(0.1f);
    EXPECT_EQ(animator->currentState(), "Closed");
    // Taking the transition uses up the trigger; otherwise the door could not open again in the
    // next frame.
    EXPECT_FALSE(animator->IsTriggerSet("kick"));
    engine.Frame(0.1f);  // isOpen still holds: the door opens again
    EXPECT_EQ(animator->currentState(), "Open");

    animator->SetBool("isOpen", false);
    engine.Frame(0.1f);
    EXPECT_EQ(animator->currentState(), "Closed");

    animator->SetTrigger("kick");  // already closed: an any-state rule never re-enters its target
    engine.Frame(0.1f);
    // A trigger is used up only by a rule that is taken. This one was not, so it stays set and can
    // still fire once the door is open.
    EXPECT_TRUE(animator->IsTriggerSet("kick"));
}

// An animator that found nothing to do skips its rules until something they
// read changes: the parameters, the state, or the controller itself.
TEST_F(AnimatorScene, SettledAnimatorStillSeesEveryChange) {
    // The pointer is kept because rules are added below to a controller that is already in use.
    auto door = DoorController();
    animator->SetRuntimeAnimatorController(door);
    for (int i = 0; i < 3; ++i) engine.Frame(0.1f);  // settled in Closed
    animator->SetBool("isOpen", false);              // the same value: still Closed
    engine.Frame(0.1f);
    EXPECT_EQ(animator->currentState(), "Closed");

    animator->Play("Open");  // isOpen is false: the rule out of Open holds at once
    engine.Frame(0.1f);
    EXPECT_EQ(animator->currentState(), "Closed");

    // "step" has its default of 3, so the new rule holds at once although no parameter was
    // touched: the change to the controller alone must wake the animator.
    door->AddState("Jammed").AddTransition({"Closed", "Jammed", {{AnimatorConditionMode::Equals, "step", 3.f}}});
    engine.Frame(0.1f);
    EXPECT_EQ(animator->currentState(), "Jammed");
    // The frame that takes a transition also runs its time in the new state, hence 0.1 and not 0.
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.1f);  // the new state's length (1 s) is found

    // 3 is not greater than 3, so the animator settles in "Jammed" with this rule already known;
    // only the change of "step" to 4 lets it out.
    door->AddTransition({"Jammed", "Open", {{AnimatorConditionMode::Greater, "step", 3.f}}});
    engine.Frame(0.1f);
    EXPECT_EQ(animator->currentState(), "Jammed");
    animator->SetInteger("step", 4);
    engine.Frame(0.1f);
    EXPECT_EQ(animator->currentState(), "Open");
}

// A one-off move: "Wave" leaves by itself once it has played its length, with
// nothing changing meanwhile; an early condition-free rule waits for its time.
TEST_F(AnimatorScene, ATimedRuleLeavesItsStateWhenItHasPlayedThatMuch) {
    auto c = std::make_shared<AnimatorController>("Wave");
    // The last rule has no conditions, only a time: 1.f means one full length of the state, here
    // 0.5 s.
    c->AddParameter("wave", AnimatorParameterType::Trigger)
        .AddState("Idle")
        .AddState("Wave", 0.5f)
        .AddTransition({"Idle", "Wave", {{AnimatorConditionMode::If, "wave"}}})
        .AddTransition({"Wave", "Idle", {}, 1.f});
    animator->SetRuntimeAnimatorController(c);
    animator->SetTrigger("wave");
    engine.Frame(0.1f);
    ASSERT_EQ(animator->currentState(), "Wave");
    for (int i = 0; i < 3; ++i) engine.Frame(0.1f);
    // The entering frame counted 0.1 s, and three more make 0.4 s.
    EXPECT_EQ(animator->currentState(), "Wave");  // 0.4 of 0.5 s played
    // Two frames carry it to the 0.5 s mark and past it, so rounding in the summed time does not
    // decide the result.
    engine.Frame(0.1f);
    engine.Frame(0.1f);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_FALSE(animator->IsTriggerSet("wave"));
}

TEST_F(AnimatorScene, TimeRunsOnlyWhileEnabledAndScalesWithSpeed) {
    animator->SetRuntimeAnimatorController(DoorController());
    animator->SetBool("isOpen", true);  // keeps it open
    animator->Play("Open");             // 0.5 s long, scaled by "speed"
    engine.Frame(0.25f);
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.25f);
    // 0.25 s of a 0.5 s state at speed 1 is half of it.
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);

    animator->SetFloat("speed", 2.f);
    // The two speeds multiply: 2 x 0.5 = 1, so another 0.25 s adds the other half and the result
    // is 1.0. Using only one of them would give 1.5 or 0.75.
    animator->speed = 0.5f;
    engine.Frame(0.25f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f);

    animator->SetEnabled(false);
    // Disabled, the animator lets this frame's 0.25 s pass without counting it.
    engine.Frame(0.25f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f);
    animator->SetBool("isOpen", false);
    engine.Frame(0.25f);
    EXPECT_EQ(animator->currentState(), "Open");  // a disabled animator takes no transitions
    animator->SetEnabled(true);
    // The parameter changed while the animator was disabled; the change is kept and acted on in
    // the first enabled frame.
    engine.Frame(0.25f);
    EXPECT_EQ(animator->currentState(), "Closed");

    animator->Play("Open");
    // Play restarts the time at once. No frame runs in between, so the rule out of "Open" has had
    // no chance to fire.
    EXPECT_EQ(animator->stateTime(), 0.f);
}

TEST(AnimatorControllerTest, DefaultStateIsTheFirstUnlessSet) {
    AnimatorController c("Walker");
    // With no states yet, the default is an empty name.
    EXPECT_EQ(c.defaultState(), "");
    c.AddState("Idle").AddState("Walk", 0.8f, "speed");
    EXPECT_EQ(c.defaultState(), "Idle");
    c.SetDefaultState("Walk");
    EXPECT_EQ(c.defaultState(), "Walk");
    LogCapture log;
    // An unknown default, a repeated state and a repeated parameter each give one warning, and
    // what was there first stays, including the parameter's Float type.
    c.SetDefaultState("Swim");
    c.AddState("Idle");
    c.AddParameter("speed", AnimatorParameterType::Float).AddParameter("speed", AnimatorParameterType::Bool);
    EXPECT_EQ(c.defaultState(), "Walk");
    EXPECT_EQ(c.states().size(), 2u);
    EXPECT_EQ(c.FindParameter("speed")->type, AnimatorParameterType::Float);
    EXPECT_EQ(log.Warnings().size(), 3u);
}

}  // namespace
}  // namespace platform
