/*
 * Builds the bus journey's two animator controllers as state graphs driven by one parameter each,
 * and registers them under the paths they are loaded by. Names tie the pieces together: a
 * transition refers to its states by the same strings that AddState was given, so rename both at
 * once.
 */
#include "bus_journey/JourneyNames.h"
#include "content/bus/BusAnimations.h"

#include <memory>

#include "platform/animation/AnimatorController.h"
#include "platform/core/Resources.h"

namespace content::bus {

using game::JourneyNames;
namespace {

struct PassengerGait {
    static constexpr float kWalkFrom = 0.5f;  // "speed" above this walks
    static constexpr float kRunFrom = 15.f;   // and above this runs
    static constexpr float kIdleLength = 2.f;
    static constexpr float kWalkLength = 0.8f;
    static constexpr float kRunLength = 0.5f;
};

struct DoorTiming {
    static constexpr float kSwing = 0.4f;
};

using platform::AnimatorConditionMode;
using platform::AnimatorParameterType;

std::shared_ptr<platform::AnimatorController> DoorController() {
    auto door = std::make_shared<platform::AnimatorController>("BusDoor");
    // The two transitions test opposite values of one bool, so whichever state the door is in,
    // changing the bool is enough to send it to the other.
    door->AddParameter(JourneyNames::kDoorOpen, AnimatorParameterType::Bool)
        .AddState("Closed", DoorTiming::kSwing)
        .AddState("Open", DoorTiming::kSwing)
        .AddTransition({"Closed", "Open", {{AnimatorConditionMode::If, JourneyNames::kDoorOpen}}})
        .AddTransition({"Open", "Closed", {{AnimatorConditionMode::IfNot, JourneyNames::kDoorOpen}}});
    return door;
}

std::shared_ptr<platform::AnimatorController> PassengerController() {
    auto gait = std::make_shared<platform::AnimatorController>("PeopleBus");
    // The states form a chain with no direct way between Idle and Run: a speed jumping from 0 to
    // 20 passes both thresholds, 0.5 and 15, and goes through Walk. A speed of 10 stays in Walk.
    gait->AddParameter(JourneyNames::kSpeed, AnimatorParameterType::Float)
        .AddState("Idle", PassengerGait::kIdleLength)
        .AddState("Walk", PassengerGait::kWalkLength)
        .AddState("Run", PassengerGait::kRunLength)
        .AddTransition({"Idle", "Walk", {{AnimatorConditionMode::Greater, JourneyNames::kSpeed, PassengerGait::kWalkFrom}}})
        .AddTransition({"Walk", "Run", {{AnimatorConditionMode::Greater, JourneyNames::kSpeed, PassengerGait::kRunFrom}}})
        .AddTransition({"Run", "Walk", {{AnimatorConditionMode::Less, JourneyNames::kSpeed, PassengerGait::kRunFrom}}})
        .AddTransition({"Walk", "Idle", {{AnimatorConditionMode::Less, JourneyNames::kSpeed, PassengerGait::kWalkFrom}}});
    return gait;
}

}  // namespace

void RegisterBusAnimations() {
    platform::Resources::Register(AnimationPaths::kBusDoor, DoorController());
    platform::Resources::Register(AnimationPaths::kPassenger, PassengerController());
}

}  // namespace content::bus
