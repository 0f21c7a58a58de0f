/*
 * Keeps the record of hit members and does the stepping for crowds and props. StartMembers has to
 * fill memberHit first, because ChangeState and WalkAllMembers only touch entries already in it.
 * WalkAllMembers then sends each member not yet hit through WalkMember, which steps, animates and
 * turns it, or hides it on arrival.
 */
#include "bus_journey/TrapBase.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void TrapBase::ChangeState(platform::Transform* member) {
    // A lookup that never inserts, so the transform of a limb or a stranger adds no entry.
    auto found = memberHit.find(member);
    if (found != memberHit.end()) found->second.hit = true;
}

bool TrapBase::IsHit(const platform::Transform* member) const {
    auto found = memberHit.find(member);
    return found != memberHit.end() && found->second.hit;
}

bool TrapBase::Step(platform::Vector3& p, const platform::Vector3& g, float speed) {
    platform::Vector3 d = g - p;
    float dist = platform::V3::Magnitude(d);
    if (dist <= Constants::kArriveRadius) return false;
    // The fixed step even from a per-frame caller: every caller steps once per physics step.
    float m = speed * platform::Time::fixedDeltaTime();
    // At speed 5 and a 0.02 s step, m is 0.1: from 0.25 away the walker goes to 0.15, then 0.05,
    // and the next call reports arrival there.
    p = dist <= m ? g : p + d / dist * m;
    return true;
}

bool TrapBase::MoveTargetPos(platform::Transform* t, const platform::Vector3& goal, float speed) {
    if (!t) return true;
    platform::Vector3 p = t->position();
    if (!Step(p, goal, speed)) return true;
    t->SetPosition(p);
    return false;
}

bool TrapBase::MoveTargetlocalPos(platform::Transform* t, const platform::Vector3& goal, float speed) {
    // A null transform counts as arrived, which is false here and true in MoveTargetPos.
    if (!t) return false;
    platform::Vector3 p = t->localPosition();
    if (!Step(p, goal, speed)) return false;
    t->SetLocalPosition(p);
    return true;
}

bool TrapBase::StepFrame(platform::Transform& t, const platform::Vector3& goal, float speed) {
    platform::Vector3 p = t.localPosition();
    platform::Vector3 d = goal - p;
    float dist = platform::V3::Magnitude(d);
    if (dist < Constants::kArriveRadius) return false;
    // Uses frame time, unlike Step, so the speed only holds when this is called once per frame.
    float m = speed * platform::Time::deltaTime();
    t.SetLocalPosition(dist <= m ? goal : p + d / dist * m);
    return true;
}

platform::Vector3 TrapBase::EndLocal() const {
    const platform::GameObject* end = EndPos.get();
    // Without an end point the members head for their parent's origin.
    return end ? end->transform().localPosition() : platform::Vec3::zero;
}

void TrapBase::StartMembers(bool holdRagdolls) {
    for (const auto& handle : peoples) {
        platform::GameObject* member = handle.get();
        if (!member) continue;
        if (holdRagdolls) {
            for (auto* joint : member->GetComponentsInChildren<platform::CharacterJoint>()) {
                if (auto* collider = joint->gameObject()->GetComponent<platform::Collider>()) collider->SetEnabled(false);
                if (auto* body = joint->gameObject()->GetComponent<platform::Rigidbody>()) body->SetKinematic(true);
            }
        }
        // An existing entry is left as it is, so a second call does not clear a hit.
        memberHit.emplace(&member->transform(), MemberState{handle, false});
    }
}

void TrapBase::TurnToward(platform::Transform& member, const platform::Vector3& goal, float rate) {
    platform::Vector3 p = member.localPosition();
    // Only the member's own height is dropped: a goal at local height 0 keeps the look level, a
    // higher one tilts it up.
    platform::Vector3 look = goal - platform::Vector3(p.x, 0.f, p.z);
    if (platform::V3::Magnitude(look) < 1e-5f) return;
    // Rate 20 with a 0.02 s step gives 0.4, about two fifths of the remaining turn per step; the
    // cap prevents turning past the goal.
    float t = std::min(1.f, rate * platform::Time::fixedDeltaTime());
    platform::Quaternion from = member.localRotation();
    platform::Quaternion to = platform::LookRotation(platform::V3::Normalized(look));
    if (glm::dot(from, to) < 0.f) to = -to;  // the short way round
    // A weighted sum of two rotations is shorter than unit length, hence the normalizing.
    member.SetLocalRotation(glm::normalize(from * (1.f - t) + to * t));
}

void TrapBase::SetAnimatorFloat(platform::GameObject& member, std::string_view name, float value) {
    if (auto* animator = member.GetComponentInChildren<platform::Animator>()) animator->SetFloat(name, value);
}

void TrapBase::WalkAllMembers(float speed, float turnRate, float animation) {
    if (!isStartUp) return;  // walkers cross on while the journey is halted
    platform::Vector3 goal = EndLocal();
    for (auto& [key, state] : memberHit) {
        platform::GameObject* member = state.member.get();
        if (state.hit || !member) continue;
        WalkMember(member->transform(), goal, speed, turnRate, animation);
    }
}

bool TrapBase::WalkMember(platform::Transform& member, const platform::Vector3& goal, float speed, float turnRate,
                          float animation) {
    if (MoveTargetlocalPos(&member, goal, speed)) {
        if (animation >= 0.f) SetAnimatorFloat(*member.gameObject(), "speed", animation);
        TurnToward(member, goal, turnRate);
        return true;
    }
    if (member.gameObject()->activeSelf()) member.gameObject()->SetActive(false);
    return false;
}

}  // namespace game
