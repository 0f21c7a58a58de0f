#pragma once
// A park visitor: walked by its agent from target to target. Each frame it
// tests whether it has arrived and then steps on in its queue, runs a one-shot
// callback, asks the park for its next path, or stops and idles. It also
// speeds up with the speed boost.
#include <any>
#include <array>
#include <functional>
#include <memory>

#include "foundation/EventSubscription.h"
#include "foundation/GameEventType.h"
#include "park/TouristState.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/Material.h"

namespace game {

class SlotPath;

class Tourist : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;

    struct Constants {
        static constexpr float kMoveSpeed = 3.5f;
        static constexpr float kIdleStart = -1.f;        // no idle before the first stop
        static constexpr float kIdleWindow = -0.9f;      // idle plays while the clock lies in (-0.9, 0]
        static constexpr float kIdleMin = 7.f, kIdleMax = 20.f;
        static constexpr float kStopIdleMin = 3.f, kStopIdleMax = 15.f;
        static constexpr float kStopYaw = 120.f;         // a free stop turns by up to this either way
        static constexpr float kArriveStart = 1.f;
        static constexpr float kFacilityArrive = 2.f;
        static constexpr float kWalkSpeed = 1.f, kStandSpeed = 0.f;
        static constexpr float kBoostFactor = 2.f;
        static constexpr float kVipTagTurn = 180.f;
        static constexpr int kHappyFirst = 1, kHappyEnd = 8;  // "happy1".."happy7"
        static constexpr float kHappyLift = 5.f;
    };

    struct Names {
        static constexpr const char* kSpeed = "speed";
        static constexpr const char* kSit = "isSit";
        static constexpr const char* kCarry = "isCarry";
        static constexpr const char* kHappy = "happy";
    };

    static constexpr std::array<const char*, 5> kIdleAnims{
        "Standing_Mobile_Calling", "Standing_Texting", "Talking", "Standing_Shouting", "Standing_Talking"};

    using ArriveCallback = std::function<void(Tourist*)>;

    bool isVIP = false;
    int queneOrderid = -1;
    int seatIdx = -1;
    platform::Handle<platform::GameObject> balloon;  // carried above the head; hidden at start
    platform::Handle<platform::GameObject> boneNode;
    platform::Handle<platform::GameObject> vipTag;
    float moveSpeed = Constants::kMoveSpeed;
    float idleTimer = Constants::kIdleStart;
    float arriveDistance = Constants::kArriveStart;
    platform::Handle<platform::Animator> animator;
    platform::Handle<platform::NavMeshAgent> agent;
    platform::Handle<SlotPath> currentPath;
    platform::Handle<platform::GameObject> nextPoint;
    ArriveCallback onArrive;
    TouristState state = TouristState::None;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void SetTouristInit(std::shared_ptr<platform::AnimatorController> controller);
    void SetTarget(SlotPath* path);
    void SetAction(const platform::Vector3& position, int order);
    void GetNextQuene(platform::Transform* point, int order);
    void GetNextAction(ArriveCallback callback);
    bool GetNextSlot();
    void GoToFacility();
    void Stop();
    bool CheckStop() const;
    void SetPlayState(platform::Transform* seat);
    void SetEndState(const platform::Vector3& position);
    void GetBalloon(std::shared_ptr<platform::Material> material);
    bool HasBalloon() const;
    void SetInCar();
    void SetShow();
    void SetVIPInit();
    void SetLeave() { state = TouristState::Leave; }
    float GetRemainDistance() const;

    void OnSpeedUpStart(GameEventType id, platform::Component* sender, const std::any& payload);
    void OnSpeedUpEnd(GameEventType id, platform::Component* sender, const std::any& payload);

private:
    void OnArrived();
    void RunIdleClock();
    void TurnVipTag();
    void WalkTo(const platform::Vector3& position);
    void SetSpeed(float value);
    void FaceOnStop();
    platform::Animator* FoundAnimator();

    EventSubscription speedUpStart_, speedUpEnd_;
    bool activated_ = false;
};

}  // namespace game
