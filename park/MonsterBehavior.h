#pragma once
// A creature that, told a companion died nearby, runs to the spot, looks
// round for a while and calms down. Nothing in the game reports such a death
// yet; OnCompanionDeath is its only way in.
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace game {

class MonsterBehavior : public platform::Component {
public:
    struct Constants {
        static constexpr float kDetectionRadius = 10.f;
        static constexpr float kAlertSpeedMultiplier = 2.f;
        static constexpr float kCheckDuration = 5.f;
        static constexpr float kNormalSpeed = 3.f;
        static constexpr float kAtSpot = 0.1f;  // close enough to start looking round
    };

    struct Names {
        static constexpr const char* kAlert = "Alert";
        static constexpr const char* kCalm = "Calm";
    };

    // Scene settings.
    float detectionRadius = Constants::kDetectionRadius;
    float alertSpeedMultiplier = Constants::kAlertSpeedMultiplier;
    float checkDuration = Constants::kCheckDuration;
    platform::Handle<platform::Animator> animator;
    float normalSpeed = Constants::kNormalSpeed;

    // Owned by the code.
    float alertSpeed = 0.f;
    bool isAlerted = false;
    platform::Vector3 investigatePoint{0.f};

    void OnStart() override;
    void OnFrame() override;
    void OnCompanionDeath(const platform::Vector3& position);

private:
    platform::Routine Investigate();
    void Trigger(const char* name);
};

}  // namespace game
