/*
 * Walks each worker to its own goal in memberTarget: first the common end point, then a second one
 * further along x. secondLeg tells the two arrivals apart. Both maps take their keys from
 * memberHit, so OnStart fills them after StartMembers.
 */
#include "bus_journey/CrowdAlWorker.h"
#include <string>

#include "platform/core/Log.h"

namespace game {

namespace {
std::string Text(const platform::Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}
}  // namespace

void CrowdAlWorker::OnStart() {
    endLocal = EndLocal();
    StartMembers(true);
    for (auto& [key, state] : memberHit) {
        memberTarget[key] = endLocal;
        secondLeg[key] = false;
    }
}

void CrowdAlWorker::OnFixedStep() {
    if (!isStartUp) return;
    // In the scene's order, not the table's (keyed by address): the log lines
    // of one step then come in the same order in every run.
    for (const auto& handle : peoples) {
        platform::GameObject* member = handle.get();
        if (!member) continue;
        auto found = memberHit.find(&member->transform());
        // The last test rejects an entry whose address matches but which was recorded for another
        // object.
        if (found == memberHit.end() || found->second.hit || found->second.member.get() != member) continue;
        const platform::Transform* key = found->first;
        platform::Transform& t = member->transform();
        platform::Vector3 goal = memberTarget[key];
        if (MoveTargetlocalPos(&t, goal, Tuning::kSpeed)) {
            SetAnimatorFloat(*member, "speed", Constants::kWalkAnimation);
            TurnToward(t, goal, Tuning::kTurnRate);
            continue;
        }
        if (secondLeg[key]) {
            if (member->activeSelf()) member->SetActive(false);
            continue;
        }
        // The facing decides the side: from a goal at x 10, a yaw of 90 leads to 70 and a yaw of
        // 270 to -50.
        float yaw = platform::ToEuler(t.rotation()).y;
        platform::Vector3 leg(Tuning::kSecondLeg, 0.f, 0.f);
        memberTarget[key] = yaw < Tuning::kHalfTurn ? goal + leg : goal - leg;
        platform::Log::Info(std::to_string(yaw) + "-----" + Text(memberTarget[key]));
        secondLeg[key] = true;
    }
}

}  // namespace game
