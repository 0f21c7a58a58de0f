#pragma once
// The performer in the park centre. During a park visit it wanders round its
// home point, stopping now and then; visitors who stop in the centre tip it
// with bills that pile up on its body, and when the player character touches
// it the whole pile bursts into the air and flies to the character, who is
// credited all of it.
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace game {

class Player;

enum class JokerState { None = 0, Idle = 1, Move = 2 };

class Joker : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;

    struct Constants {
        static constexpr float kMoveSpeed = 5.f;
        static constexpr float kWanderRadius = 10.f;  // a square of that half-side round home
        static constexpr float kTargetHeight = 0.f;
        static constexpr float kArrive = 0.5f;
        static constexpr float kIdleMin = 5.f, kIdleMax = 15.f;
        static constexpr float kWalking = 1.f, kStanding = 0.f;
        static constexpr int kTipBills = 1;
        static constexpr float kScatterFlat = 1.f, kScatterUp = 0.5f, kScatterTurn = 90.f;
        static constexpr float kScatterSeconds = 0.15f;
        static constexpr float kBurstVolume = 1.f;
        static constexpr float kHapticAmplitude = 1.f, kHapticFrequency = 0.5f;
    };

    struct Names {
        static constexpr const char* kSpeed = "speed";
    };

    // Scene settings.
    platform::Handle<platform::GameObject> moneyNode;  // the pile's anchor on the body
    float moveSpeed = Constants::kMoveSpeed;

    // Owned by the code.
    float idleTimer = 0.f;
    float billHeight = 0.f;
    int billCount = 0;  // bills received since the last payout, shown or only counted
    long long paidOut = 0;  // money of every payout so far, for the money's accounting
    platform::Vector3 target{0.f};
    platform::Vector3 home{0.f};
    platform::Handle<platform::Animator> animator;
    JokerState state = JokerState::None;
    std::vector<platform::Handle<platform::GameObject>> bills;  // the shown pile, bottom first

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(platform::Collider* other) override;

    void Init(const platform::Vector3& position, bool start);
    void StartAct();
    void StopAct();
    void GetMoney(bool vip);
    // The pile flies to the character, which is credited billCount bills' worth.
    void Payout(Player& player);

private:
    void Walk(float dt);
    void SetSpeed(float speed);
};

}  // namespace game
