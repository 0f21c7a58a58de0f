/*
 * Walks the patients one by one, since speed and animation value depend on each one's animator
 * controller.
 */
#include "bus_journey/CrowdAIHospitle.h"
#include "platform/animation/Animator.h"

namespace game {

void CrowdAIHospitle::OnStart() { StartMembers(true); }

void CrowdAIHospitle::OnFixedStep() {
    if (!isStartUp) return;
    platform::Vector3 goal = EndLocal();
    for (auto& [key, state] : memberHit) {
        platform::GameObject* member = state.member.get();
        if (state.hit || !member) continue;
        auto* animator = member->GetComponentInChildren<platform::Animator>();
        // The first test keeps an unset lameController from matching an animator that has none.
        bool lame = lameController && animator && animator->runtimeAnimatorController() == lameController;
        // A lame patient moves at 5 / 1.4, about 3.57.
        float speed = lame ? Tuning::kSpeed / Tuning::kLameDivisor : Tuning::kSpeed;
        WalkMember(member->transform(), goal, speed, Tuning::kTurnRate, lame ? -1.f : Constants::kWalkAnimation);
    }
}

}  // namespace game
