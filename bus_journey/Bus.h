#pragma once
// The player's bus. While the screen is held it speeds up and heads from path
// point to path point, turning smoothly toward the next; released, it brakes
// and coasts for a moment. It reports its progress to the bus HUD, shows the
// reset button and hides the bus picker at fixed points, and grows a little
// with every passenger on board.
//
// Speed changes only in fixed steps and the position only in frames, with the
// direction of the last fixed step.
#include <string>
#include <vector>

#include "bus_journey/PeopleControl.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/render/LineRenderer.h"

namespace game {

class Bus : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;

    struct Constants {
        static constexpr float kReachRadius = 2.f;
        static constexpr float kSpeedLimit = 22.5f;     // acceleration stops above it
        static constexpr float kAcceleration = 11.f;    // per second while held
        static constexpr float kPressStartSpeed = 1.f;  // a press from standstill starts here
        static constexpr float kBrakeFactor = 1.8f;     // released: speed falls by 11 x 1.8 per second
        static constexpr float kCoastTime = 2.5f;
        static constexpr float kTurnSteps = 10.f;       // turning: this many fixed steps' worth per frame
        static constexpr float kGrowthPerPassenger = 0.002f;
        static constexpr int kResetShownAt = 10;
        static constexpr int kPickerHiddenAfter = 2;
        static constexpr int kPointerButton = 0;
        static constexpr float kDirectionEpsilon = 0.00001f;
        static constexpr float kReviveBannerTimeout = 4.f;
        static constexpr const char* kStartTimeKey = "LevelStartTime";
        static constexpr float kArrivalScale = 1.f;      // the bus's own scale, every axis
        static constexpr float kArrivalScaleTime = 1.f;
        static constexpr float kWinVolume = 1.f;
        // Hits and crashes.
        static constexpr float kHitSpeed = 2.f;
        static constexpr float kKnockMass = 1.f;
        static constexpr float kBigAnimalKnock = 4.f;
        static constexpr platform::Vector3 kBigAnimalSpin{2.f, 2.f, 6.f};
        static constexpr float kWreckKnock = 6.f;
        static constexpr platform::Vector3 kWreckSpin{5.f, 5.f, 8.f};
        static constexpr float kPedestrianKnock = 5.f;
        static constexpr float kPedestrianLift = 3.f;
        static constexpr float kThrowFirst = 20.f;
        static constexpr float kThrowLostScatter = 12.f;
        static constexpr float kThrowLostLift = 10.f;
        static constexpr float kDebrisImpulse = 20.f;
        static constexpr float kRagdollDelay = 0.1f;
        static constexpr float kRagdollPush = 0.1f;
        static constexpr float kRagdollSpinXY = 1.f;
        static constexpr float kRagdollSpinZ = 3.f;
        static constexpr int kShakeSteps = 6;
        static constexpr float kShakeSpeed = 40.f;  // degrees per second
        static constexpr float kShakeStepTime = 0.06f;
        static constexpr float kShakePause = 0.06f;
        static constexpr float kHitHapticAmplitude = 1.f;
        static constexpr float kHitHapticFrequency = 0.5f;
        static constexpr float kCrashHapticAmplitude = 1.5f;
        static constexpr float kCrashHapticFrequency = 0.f;
        static constexpr float kCrashHapticDuration = 1.f;
        static constexpr float kCleanUpDelay = 4.f;
        static constexpr float kSoundVolume = 1.f;
    };

    // The most recently created bus; none once it is gone. Read it through get().
    static platform::Handle<Bus> Instance;

    std::vector<platform::Handle<platform::LineRenderer>> Lines;
    int lineIndex = 0;
    int current = 0;  // the path point the bus heads for
    float currentSpeed = 0.f;
    float coastTime = Constants::kCoastTime;
    float coastTimer = 0.f;
    bool isPressed = false;
    bool isFinished = false;
    platform::Vector3 moveDir{0.f};
    bool isStarted = false;
    platform::Handle<platform::GameObject> model;      // child 0 of "Bus"
    platform::Handle<platform::GameObject> seats;      // "Bus/Sits"; seated passengers are its children
    int seatedCount = 0;
    platform::Handle<platform::GameObject> door;       // "Bus/door"
    platform::Handle<platform::GameObject> headPoint;  // child 0 of the bus
    platform::Handle<platform::GameObject> EndPoint;   // the park's arrival point
    bool resetShown = false;
    bool pickerHidden = false;
    std::vector<platform::Handle<platform::GameObject>> lostPassengers;
    std::vector<platform::Handle<platform::GameObject>> debris;
    bool reviveShowing = false;
    float reviveShownAt = 0.f;
    bool isUnloading = false;  // arrived with passengers: they are walking off
    // Crashed: hidden and frozen until it is replaced; it ignores hits,
    // input and motion, and nobody boards it.
    bool isCrashed = false;

    // Places the bus on point n of its line, facing onward, and starts it.
    void Init(int n);

    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnDestroy() override;
    // A trap's trigger turns solid and movable at the first touch.
    void OnTriggerEnter(platform::Collider* other) override;
    // Hits by anything tagged "Trap" that has a parent: a light hit or a crash.
    void OnCollisionEnter(const platform::Collision& hit) override;

    // The rewarded revive: a fresh bus at the crash point and as many fresh
    // passengers as were lost running to it. Only a crashed bus revives.
    void ReviveAds();

    // The input step's reactions to the primary pointer.
    void PointerDown();
    void PointerUp();

    // The bus has come within reach of the last point of its last line: it
    // stops for good; empty it fails the level, otherwise it unloads.
    void Arrive();
    // Sends every seated passenger to EndPoint; each reports to onArrived.
    void UnloadPassengers(const PeopleControl::ArrivalCallback& onArrived);
    // A passenger stands on EndPoint: the park takes it; the last one wins the level.
    void OnPassengerArrived(platform::Transform* passenger);
    // A passenger who boarded after the arrival walks off at once, so it
    // cannot keep the level from being won. False when the bus is not unloading.
    bool TakeLateBoarder(PeopleControl& passenger);

    // World position of a point of one of the lines (clamped into the line).
    platform::Vector3 PathPoint(int line, int index) const;
    int PointCount(int line) const;
    bool Moving() const { return isPressed || coastTimer > 0.f; }

private:
    bool Frozen() const;
    void FollowPath();
    void AdvancePoint();
    void UpdateSpeed(float dt);
    void Grow();
    void ReportProgress();
    void CheckMilestones();
    void ReadInput();
    void MoveAndTurn();
    void TickReviveBanner();
    void FindParts();
    platform::Vector3 InitFacing(int n) const;
    void ReturnLostPassengers();
    void FailLevel();
    void WinLevel();
    PeopleControl::ArrivalCallback ArrivalReport();

    void Crash();
    void BreakBody();
    void LoseAllPassengers();
    void Yawn();
    void ShowReviveUI();
    void HideReviveUI();
    void ThrowFirstSeated();
    // Off the seats, into the world, and out of the bus's way as it flies.
    static void LeaveTheBus(platform::GameObject& passenger);
    void ThrowRagdoll(platform::GameObject& passenger, const platform::Vector3& velocity, bool showLook);
    void Knock(platform::GameObject& object, const platform::Vector3& impulse, const platform::Vector3& spin);
    void DestroyLater(platform::GameObject& object);
    void ReturnToPool(platform::GameObject& passenger);
    platform::Routine Shake();
    platform::Routine RagdollPush(platform::Handle<platform::GameObject> passenger, platform::Vector3 velocity);
    platform::Routine ReturnLater(platform::Handle<platform::GameObject> passenger);
    platform::Routine DestroyLaterRoutine(platform::Handle<platform::GameObject> object);

    // Clean-ups still waiting: the bus's destruction does them at once.
    std::vector<platform::Handle<platform::GameObject>> pendingThrown_;
    std::vector<platform::Handle<platform::GameObject>> pendingHits_;
    platform::RoutineHandle shake_;

    bool won_ = false;  // the win is shown once, whoever comes late
};

}  // namespace game
