#pragma once
// The character the user walks through the park with the on-screen stick. It
// carries the money as a stack of bills on its back, takes in bills that fly
// to it, sends bills away when money is spent, stands in as a ticket checker
// and owns the first-run hint.
#include <any>
#include <vector>

#include "foundation/EventSubscription.h"
#include "foundation/GameEventType.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/CharacterController.h"

namespace game {

class Joystick;
class Tourist;

class Player : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;

    struct Constants {
        static constexpr float kMoveSpeed = 8.f;
        static constexpr float kDeadZone = 0.1f;       // drag pixels before walking
        static constexpr float kWalking = 1.f, kStanding = 0.f;
        static constexpr float kBillIn = 0.2f;         // a bill's flight into the stack
        static constexpr float kHapticAmplitude = 1.f, kHapticFrequency = 0.5f;
        static constexpr float kGiveLift = 1.5f;       // outgoing bills start this high
        static constexpr float kGiveFlight = 0.25f;
        static constexpr float kCurveLift = 2.f;       // also the burst's half-width
        static constexpr float kBurstLow = 1.f, kBurstHigh = 3.f;
        static constexpr float kTilt = 90.f;
        static constexpr float kScatter = 0.15f;
    };

    // Scene settings.
    platform::Handle<platform::GameObject> moneyNode;  // the stack's anchor on the back
    bool enableMove = true;                            // movement lock
    // The world heading a drag toward the screen's top walks, so the stick
    // follows the park camera's view.
    float screenUpYaw = 0.f;
    platform::Handle<platform::CharacterController> character;
    platform::Handle<platform::Animator> animatior;
    platform::Handle<platform::GameObject> playerbody;
    platform::Handle<platform::GameObject> tip;
    platform::Handle<platform::AudioSource> moneygiveOutAudio;
    platform::Handle<platform::AudioSource> moneygetInAudio;

    // Owned by the code.
    float moveSpeed = Constants::kMoveSpeed;
    float billHeight = 0.f;
    bool isPressed = false;
    bool atCheckPoint = false;
    bool isStarted = false;
    int carriedBills = 0;
    platform::Handle<Tourist> checkTarget;
    platform::Vector2 pressPosition{0.f};
    platform::Handle<Joystick> joystick;
    std::vector<platform::Handle<platform::GameObject>> moneyStack;  // bottom first, at most 150

    void OnCreate() override;
    void OnFrame() override;

    void AddMoney(int money);
    // One bill joins the stack and its value is credited to the profile.
    void FlyToBody(platform::GameObject* bill, int value);
    // Bills leave the stack down to newTotal's; the top one flies to target.
    void GiveMoney(int newTotal, const platform::Vector3& target);
    void RefreshMoneyCount();
    // A reward burst of bills that fly to the character, crediting all of money.
    void GetMoneyInstance(int money);
    void Hide();
    void Show();
    void HideJoy();
    void ShowTip();
    void CheckPass(Tourist* visitor);
    void FinishCheck();

    // The per-frame steps, public for the tests that drive them.
    void HandleTouchInput();
    void MoveByJoystick();

private:
    void OnGameStart(GameEventType id, platform::Component* sender, const std::any& payload);
    void PlayOnce(platform::AudioSource* source);
    void Haptic();
    void PutAway(platform::GameObject* bill);

    EventSubscription gameStart_;
    bool moveWasEnabled_ = true;
};

}  // namespace game
