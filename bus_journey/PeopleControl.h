#pragma once
// A bus passenger on foot. It waits beside a check point, runs to the bus's
// door when sent, boards, walks to a random seat and freezes there, walks back
// to its waiting place when the bus left without it, and at the end of the
// road walks off to the park's arrival point. Each activity is a routine that
// moves one physics step at a time and drives the animator's "speed". It never
// decides when to move: check points, the bus and the builder call it. A
// passenger is on board exactly while it is a child of the bus's "Sits".
#include <functional>

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace game {

class PeopleControl : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;

    struct Constants {
        static constexpr float kMoveSpeed = 8.f;
        static constexpr float kArriveRadius = 0.1f;     // every routine
        static constexpr float kWalkBackDivisor = 3.f;   // walking back at moveSpeed / 3
        static constexpr float kTurnRate = 10.f;         // times the step, at most 1
        static constexpr int kBusBodyChild = 3;          // the bus's "Bus", holding "Getoff" and "Sits"
        static constexpr float kSeatDivisor = 2.f;       // seat points within half the seat box
        static constexpr float kSeatHeight = 0.f;
        static constexpr float kSpeedWalkBack = 1.f;
        static constexpr float kSpeedWalkTo = 10.f;
        static constexpr float kSpeedRun = 20.f;
        static constexpr float kSpeedSit = 5.f;
        static constexpr float kSpeedStill = 0.f;
        static constexpr float kCheckInVolume = 1.f;
        static constexpr float kLeavingGap = 0.15f;      // seconds between passengers leaving their seats
    };

    // Told the passenger's transform once it stands on the point.
    using ArrivalCallback = std::function<void(platform::Transform*)>;

    platform::Handle<platform::Animator> animator;
    bool isSuccess = false;                           // reached the bus's boarding point
    platform::Vector3 startPos{0.f};                  // the waiting place
    platform::Handle<platform::GameObject> seatArea;  // the bus's "Sits", once boarded
    float moveSpeed = Constants::kMoveSpeed;

    // Each activation: the animator and the waiting place are taken afresh.
    void OnEnable() override;

    // Walks back to the waiting place.
    void StartMove();
    // Runs to that bus's door, boards and takes a seat; any other walk stops first.
    void StartMove(platform::Transform* bus);
    // Stops every walk, unless the passenger has boarded.
    void StopMove();
    // Walks to where the point is now and reports there, out through the
    // door when one is given, upright, seated passengers one after another in
    // seat order. Any other walk stops first, so a late sit-down cannot pull
    // the passenger back or freeze it.
    void StartMovePos(platform::Transform* point, platform::Transform* door, ArrivalCallback callback);

    // Some walk of this passenger is running.
    bool IsMoving() const;

private:
    platform::Routine WalkBack();
    platform::Routine WalkToPoint(platform::Handle<platform::GameObject> point,
                                  platform::Handle<platform::GameObject> door, ArrivalCallback CallBack);
    int LeavingTurn() const;
    platform::Routine RunToBus(platform::Handle<platform::GameObject> target);
    platform::Routine SitDown(platform::Handle<platform::GameObject> target);

    // One world step toward goal; true once within the arrival radius.
    bool StepToward(const platform::Vector3& goal, float speed, bool faceFull);
    // One local step toward the seat point; true once there.
    bool StepToSeat(const platform::Vector3& endPos);
    void SetSpeed(float value);
    platform::Vector3 SeatPoint() const;
    // A bus that has already arrived takes the passenger straight off again.
    bool HandToArrivedBus(platform::GameObject* bus);

    // The last walk of each kind, for IsMoving.
    platform::RoutineHandle walkBack_, walkTo_, run_;
};

}  // namespace game
