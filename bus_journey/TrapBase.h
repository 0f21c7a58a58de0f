#pragma once
// What every crowd and every road prop that moves along a line shares: its
// members, the end point they head for, the started flag set by its trigger,
// and which members the bus has hit (a hit member belongs to the bus's
// physics from then on and is left alone). The two stepping operations move a
// transform by at most one physics step's worth and land on the goal rather
// than pass it.
#include <map>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace game {

class TrapBase : public platform::Component {
public:
    struct Constants {
        static constexpr float kArriveRadius = 0.1f;
        static constexpr float kTurnRate = 20.f;   // crowds' turning, times the step, at most 1
        static constexpr float kWalkSpeed = 5.f;
        static constexpr float kWalkAnimation = 1.f;
    };

    std::vector<platform::Handle<platform::GameObject>> peoples;  // scene setting
    platform::Handle<platform::GameObject> EndPos;                // scene setting
    bool isStartUp = false;

    struct MemberState {
        platform::Handle<platform::GameObject> member;  // gone once the member is destroyed
        bool hit = false;
    };
    // Keyed by the member's transform; only the member's own transform counts.
    std::map<const platform::Transform*, MemberState> memberHit;

    // Marks that member as hit; any other transform changes nothing.
    virtual void ChangeState(platform::Transform* member);
    // True, without moving, once t is within the arrival radius of the world goal;
    // otherwise one step toward it (never past it) and false.
    bool MoveTargetPos(platform::Transform* t, const platform::Vector3& goal, float speed);
    // The same on the local position with the opposite answer: true while still moving.
    bool MoveTargetlocalPos(platform::Transform* t, const platform::Vector3& goal, float speed);

    bool IsHit(const platform::Transform* member) const;

    // One frame's flight of t's local position toward the goal at that speed;
    // false, without moving, once within the arrival radius. A step that
    // would pass the goal lands on it, so a fixed frame rate cannot make the
    // member swing about its end for ever.
    static bool StepFrame(platform::Transform& t, const platform::Vector3& goal, float speed);

protected:
    // Adds every member as not hit; with holdRagdolls their ragdoll parts are
    // switched to follow the animation instead of falling.
    void StartMembers(bool holdRagdolls);
    // One walk step of a member toward the local goal at that speed, turning at
    // that rate; sets the walking animation unless animation < 0. Hides the
    // member once it has arrived. True while it still walks.
    bool WalkMember(platform::Transform& member, const platform::Vector3& goal, float speed, float turnRate,
                    float animation);
    // Once started, every member not yet hit walks one step toward the end.
    void WalkAllMembers(float speed, float turnRate, float animation);
    static void TurnToward(platform::Transform& member, const platform::Vector3& goal, float rate);
    static void SetAnimatorFloat(platform::GameObject& member, std::string_view name, float value);
    platform::Vector3 EndLocal() const;

private:
    // One step of p toward g; true when it moved.
    static bool Step(platform::Vector3& p, const platform::Vector3& g, float speed);
};

}  // namespace game
