/*
 * Draws a look and a speed for each swimmer at the start, then moves it along local x until it
 * arrives and is hidden. memberSpeed uses the keys of memberHit, so StartMembers has to run first.
 */
#include "bus_journey/CrowdAlFireSwimmer.h"
#include "platform/core/Random.h"

namespace game {

void CrowdAlFireSwimmer::OnStart() {
    StartMembers(true);
    for (auto& [key, state] : memberHit) {
        platform::GameObject* member = state.member.get();
        if (!member) continue;
        int look = platform::Random::Range(0, Tuning::kLooks);
        platform::Transform& t = member->transform();
        for (int i = 0; i < t.childCount(); ++i) t.GetChild(i)->gameObject()->SetActive(i == look);
        // A share between 0.5 and 1 gives speeds from 2.5 to 5.
        memberSpeed[key] = platform::Random::Range(Tuning::kMinShare, 1.f) * Tuning::kSpeed;
    }
}

void CrowdAlFireSwimmer::OnFixedStep() {
    if (!isStartUp) return;
    platform::Vector3 end = EndLocal();
    for (auto& [key, state] : memberHit) {
        platform::GameObject* member = state.member.get();
        if (state.hit || !member) continue;
        platform::Transform& t = member->transform();
        // Keeping its own y and z holds each swimmer in its lane.
        platform::Vector3 goal(end.x, t.localPosition().y, t.localPosition().z);
        // True means still on the way; false means arrived.
        if (MoveTargetlocalPos(&t, goal, memberSpeed[key])) {
            SetAnimatorFloat(*member, "speed", Constants::kWalkAnimation);
            TurnToward(t, end, Tuning::kTurnRate);
        } else if (member->activeSelf()) {
            member->SetActive(false);
        }
    }
}

}  // namespace game
