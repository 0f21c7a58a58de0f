#include "content/park/ParkAnimations.h"

#include <memory>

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

using platform::AnimatorConditionMode;
using platform::AnimatorParameterType;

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
    for (const char* idle : game::Tourist::kIdleAnims) {
        c->AddState(idle, VisitorGait::kIdleAnimLength);
        c->AddTransition({idle, "Walk", {{AnimatorConditionMode::Greater, Names::kSpeed, VisitorGait::kWalkFrom}}});
    }
    c->AddTransition({"Idle", "Walk", {{AnimatorConditionMode::Greater, Names::kSpeed, VisitorGait::kWalkFrom}}});
    return c;
}

}  // namespace

void RegisterParkAnimations() { platform::Resources::Register(ParkAnimationPaths::kTourist, TouristController()); }

}  // namespace content::park
