/*
 * Builds the state machines for visitors, the player character and staff, and registers each in
 * Resources under its own path, where the code that dresses a figure can load it. A machine is
 * driven through named parameters (a speed, a flag or a trigger), and the transitions set here
 * choose the state. Registration has to run before the first load of those paths.
 */
#include "content/park/ParkAnimations.h"

#include <memory>

#include "park/ParkNames.h"
#include "park/Staff.h"
#include "park/Tourist.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Resources.h"

namespace content::park {
namespace {

struct VisitorGait {
    static constexpr float kWalkFrom = 0.5f;
    static constexpr float kIdleLength = 2.f;
    static constexpr float kWalkLength = 0.9f;
    static constexpr float kSitLength = 1.f;
    static constexpr float kIdleAnimLength = 3.f;
};

// The character walks at "speed" 1 and stands at 0; a ticket cut is one short move.
struct CharacterGait {
    static constexpr float kWalkFrom = 0.5f;
    static constexpr float kIdleLength = 2.f;
    static constexpr float kWalkLength = 0.6f;
    static constexpr float kCutLength = 0.5f;
    static constexpr float kCutDone = 1.f;  // of its length: the cut ends after one play
};

using platform::AnimatorConditionMode;
using platform::AnimatorParameterType;

// Idle and Walk both lead to Sit on the flag alone; speed is not asked. Clearing the flag leads
// back to Idle and not straight to Walk, so a visitor who gets up and goes passes through Idle.
std::shared_ptr<platform::AnimatorController> TouristController() {
    using Names = game::Tourist::Names;
    auto c = std::make_shared<platform::AnimatorController>("Tourist");
    c->AddParameter(Names::kSpeed, AnimatorParameterType::Float)
        .AddParameter(Names::kSit, AnimatorParameterType::Bool)
        .AddParameter(Names::kCarry, AnimatorParameterType::Bool)
        .AddState("Idle", VisitorGait::kIdleLength)
        .AddState("Walk", VisitorGait::kWalkLength)
        .AddState("Sit", VisitorGait::kSitLength)
        .AddTransition({"Idle", "Sit", {{AnimatorConditionMode::If, Names::kSit}}})
        .AddTransition({"Walk", "Sit", {{AnimatorConditionMode::If, Names::kSit}}})
        .AddTransition({"Sit", "Idle", {{AnimatorConditionMode::IfNot, Names::kSit}}})
        .AddTransition({"Walk", "Idle", {{AnimatorConditionMode::Less, Names::kSpeed, VisitorGait::kWalkFrom}}});
    // No transition leads into these states, as they are entered by name; a speed above 0.5 leads
    // out to Walk. A new entry in kIdleAnims gets its state and its way out from this loop.
    for (const char* idle : game::Tourist::kIdleAnims) {
        c->AddState(idle, VisitorGait::kIdleAnimLength);
        c->AddTransition({idle, "Walk", {{AnimatorConditionMode::Greater, Names::kSpeed, VisitorGait::kWalkFrom}}});
    }
    c->AddTransition({"Idle", "Walk", {{AnimatorConditionMode::Greater, Names::kSpeed, VisitorGait::kWalkFrom}}});
    return c;
}

// The cut starts from CarryIdle; CarryWalk has no transition to it. Cut has two ways out: walking
// off breaks it early, since that transition has no exit time, while the way back to CarryIdle has
// no condition and waits for the whole play, 1.0 of its length of 0.5.
std::shared_ptr<platform::AnimatorController> PlayerController() {
    using S = ParkAnimationStates;
    using N = game::ParkNames;
    auto c = std::make_shared<platform::AnimatorController>("Player");
    c->AddParameter(N::kSpeed, AnimatorParameterType::Float)
        .AddParameter(N::kCut, AnimatorParameterType::Trigger)
        .AddState(S::kCarryIdle, CharacterGait::kIdleLength)
        .AddState(S::kCarryWalk, CharacterGait::kWalkLength)
        .AddState(S::kCut, CharacterGait::kCutLength)
        .AddTransition({S::kCarryIdle, S::kCarryWalk, {{AnimatorConditionMode::Greater, N::kSpeed, CharacterGait::kWalkFrom}}})
        .AddTransition({S::kCarryWalk, S::kCarryIdle, {{AnimatorConditionMode::Less, N::kSpeed, CharacterGait::kWalkFrom}}})
        .AddTransition({S::kCut, S::kCarryWalk, {{AnimatorConditionMode::Greater, N::kSpeed, CharacterGait::kWalkFrom}}})
        .AddTransition({S::kCut, S::kCarryIdle, {}, CharacterGait::kCutDone})
        .AddTransition({S::kCarryIdle, S::kCut, {{AnimatorConditionMode::If, N::kCut}}});
    return c;
}

// Staff have no speed parameter: they cut on the trigger and fall back to Idle after one full
// play.
std::shared_ptr<platform::AnimatorController> StaffController() {
    using S = ParkAnimationStates;
    auto c = std::make_shared<platform::AnimatorController>("Staff");
    c->AddParameter(game::Staff::Names::kCut, AnimatorParameterType::Trigger)
        .AddState(S::kIdle, CharacterGait::kIdleLength)
        .AddState(S::kCut, CharacterGait::kCutLength)
        .AddTransition({S::kCut, S::kIdle, {}, CharacterGait::kCutDone})
        .AddTransition({S::kIdle, S::kCut, {{AnimatorConditionMode::If, game::Staff::Names::kCut}}});
    return c;
}

}  // namespace

void RegisterParkAnimations() {
    platform::Resources::Register(ParkAnimationPaths::kTourist, TouristController());
    platform::Resources::Register(ParkAnimationPaths::kPlayer, PlayerController());
    platform::Resources::Register(ParkAnimationPaths::kStaff, StaffController());
}

}  // namespace content::park
