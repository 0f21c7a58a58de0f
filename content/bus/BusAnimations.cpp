#include "content/bus/BusAnimations.h"

#include <memory>

#include "platform/animation/AnimatorController.h"
#include "platform/core/Resources.h"

namespace content::bus {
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
    door->AddParameter("isOpen", AnimatorParameterType::Bool)
        .AddState("Closed", DoorTiming::kSwing)
        .AddState("Open", DoorTiming::kSwing)
        .AddTransition({"Closed", "Open", {{AnimatorConditionMode::If, "isOpen"}}})
        .AddTransition({"Open", "Closed", {{AnimatorConditionMode::IfNot, "isOpen"}}});
    return door;
}

std::shared_ptr<platform::AnimatorController> PassengerController() {
    auto gait = std::make_shared<platform::AnimatorController>("PeopleBus");
    gait->AddParameter("speed", AnimatorParameterType::Float)
        .AddState("Idle", PassengerGait::kIdleLength)
        .AddState("Walk", PassengerGait::kWalkLength)
        .AddState("Run", PassengerGait::kRunLength)
        .AddTransition({"Idle", "Walk", {{AnimatorConditionMode::Greater, "speed", PassengerGait::kWalkFrom}}})
        .AddTransition({"Walk", "Run", {{AnimatorConditionMode::Greater, "speed", PassengerGait::kRunFrom}}})
        .AddTransition({"Run", "Walk", {{AnimatorConditionMode::Less, "speed", PassengerGait::kRunFrom}}})
        .AddTransition({"Walk", "Idle", {{AnimatorConditionMode::Less, "speed", PassengerGait::kWalkFrom}}});
    return gait;
}

}  // namespace

void RegisterBusAnimations() {
    platform::Resources::Register(AnimationPaths::kBusDoor, DoorController());
    platform::Resources::Register(AnimationPaths::kPassenger, PassengerController());
}

}  // namespace content::bus
