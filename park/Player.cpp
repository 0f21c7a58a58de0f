/*
 * Walks the player character by a virtual stick and keeps the money it carries as a pile of bills.
 * Game start stores the start position and builds the pile; until then OnFrame does nothing. A
 * frame reads the press first and moves afterwards, because movement is measured from the point
 * where the press began. carriedBills counts what is carried while moneyStack holds only bills
 * that have objects, so the count may exceed the pile. GetMoneyInstance bursts a reward whose
 * bills come in through FlyToBody, which books their value; GiveMoney and RefreshMoneyCount cut
 * the pile without changing the profile.
 */
#include "park/Player.h"

#include <algorithm>
#include <cmath>

#include "foundation/EventManager.h"
#include "foundation/FoundationNames.h"
#include "foundation/GAMEManager.h"
#include "foundation/GameConfig.h"
#include "foundation/GameMoneyManager.h"
#include "foundation/GameUserSettings.h"
#include "foundation/MainScene.h"
#include "foundation/NewProfile.h"
#include "foundation/NewSoundManager.h"
#include "park/Joystick.h"
#include "park/MoneyHub.h"
#include "park/Park.h"
#include "park/ParkLinks.h"
#include "park/SlotPayload.h"
#include "park/ParkNames.h"
#include "park/Tourist.h"
#include "platform/core/Random.h"
#include "platform/device/Vibration.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"

namespace game {
namespace {

bool VoiceOn() {
    GameUserSettings* settings = GameUserSettings::Instance();
    return !settings || settings->Voice();
}

bool VibrationOn() {
    GameUserSettings* settings = GameUserSettings::Instance();
    return !settings || settings->Vibration();
}

// Loose bills are parented here and not to the player, so they do not travel along while the
// character walks. Null without a park or its node.
platform::Transform* ParkMoneyNode() {
    game::Park* park = ParkLinks::Park();
    platform::GameObject* node = park ? park->moneyNode.get() : nullptr;
    return node ? &node->transform() : nullptr;
}

}  // namespace

void Player::OnCreate() {
    gameStart_.Listen(GameEventType::OnGameStart, this, &Player::OnGameStart);
    if (platform::GameObject* t = tip.get()) t->SetActive(false);
    if (!character.Valid()) character = gameObject()->GetComponent<platform::CharacterController>();
    if (!animatior.Valid()) animatior = gameObject()->GetComponent<platform::Animator>();
    // Registered after the listener: a registration that completes the
    // registry may start the game at once.
    if (GAMEManager* registry = GAMEManager::Instance()) registry->Player(this);
}

void Player::OnGameStart(GameEventType, platform::Component*, const std::any&) {
    if (GAMEManager* registry = GAMEManager::Instance()) {
        registry->PlayerInitPosition = transform().position();
        if (MainScene* ui = registry->UI()) joystick = ui->joystick.get();
    }
    // Has to come before AddMoney, which spaces the pile by billHeight.
    if (GameMoneyManager* bills = GameMoneyManager::Instance()) billHeight = bills->GetGameMoneySize().y;
    if (!isStarted) {  // a second start must not stack the money twice
        if (NewProfile* profile = NewProfile::Instance()) AddMoney(profile->Money());
    }
    isStarted = true;
}

void Player::OnFrame() {
    if (!isStarted) return;
    if (!enableMove) {
        moveWasEnabled_ = false;
        return;
    }
    // Movement is back: a finger lifted meanwhile was never seen, so without
    // a held pointer the press is over.
    if (!moveWasEnabled_ && !platform::Input::PointerHeld()) isPressed = false;
    moveWasEnabled_ = true;
    HandleTouchInput();
    MoveByJoystick();
}

void Player::HandleTouchInput() {
    Joystick* stick = joystick.get();
    if (platform::Input::GetMouseButtonDown(0)) {
        // The press that closes the tip also moves the first run on. Money at the gate leads to
        // the money tip and leaves FirstTip set here; with none there, OnSlotUnlock is posted and
        // the flag cleared.
        if (platform::GameObject* t = tip.get(); t && t->activeSelf()) {
            t->SetActive(false);
            NewProfile* profile = NewProfile::Instance();
            if (profile && profile->FirstTip()) {
                if (profile->GateMoney() > 0) {
                    if (game::Park* park = ParkLinks::Park()) park->ShowMoneyTip();
                } else {
                    if (EventManager* bus = EventManager::Instance()) {
                        bus->PostNotifications(GameEventType::OnSlotUnlock, this, SlotPair(-1, 0));
                    }
                    profile->FirstTip(false);
                }
            }
        }
        // A second button-down during a press must not shift pressPosition, the origin of both the
        // direction and the dead zone.
        if (!isPressed) {
            pressPosition = platform::Input::mousePosition();
            if (enableMove && stick) stick->StartStick(pressPosition);
        }
        isPressed = true;
    }
    // Read after the button-down, so a tap that starts and ends within one frame still leaves
    // isPressed false.
    bool up = platform::Input::GetMouseButtonUp(0);
    if (up || !enableMove) {
        if (stick) stick->EndStick();
        if (up) isPressed = false;
    }
}

void Player::MoveByJoystick() {
    platform::Animator* animator = animatior.get();
    platform::Vector2 pointer = platform::Input::mousePosition();
    if (isPressed && glm::length(pointer - pressPosition) > Constants::kDeadZone) {
        if (Joystick* stick = joystick.get()) stick->MoveStick(pointer);
        platform::Vector2 d = glm::normalize(pointer - pressPosition);
        // acos gives 0 to 180 degrees away from screen up and cannot tell left from right, so the
        // sign of d.x decides: a drag along (1, 0) gives 90, along (-1, 0) gives -90. The clamp
        // keeps a rounding excess above 1 from turning into NaN.
        float yaw = std::acos(std::clamp(d.y, -1.f, 1.f)) * platform::Mathf::Rad2Deg;
        if (d.x < 0.f) yaw = -yaw;
        yaw += screenUpYaw;
        platform::Vector3 e = transform().localEulerAngles();
        transform().SetLocalEulerAngles({e.x, yaw, e.z});
        if (animator) animator->SetFloat(ParkNames::kSpeed, Constants::kWalking);
        platform::Vector3 speed = transform().forward() * moveSpeed;
        if (platform::CharacterController* c = character.get()) {
            c->SimpleMove(speed);
        }
        return;
    }
    if (animator) animator->SetFloat(ParkNames::kSpeed, Constants::kStanding);
    // Reached only while standing, so walking off suspends the turn and the gesture, and stopping
    // resumes them until FinishCheck.
    if (atCheckPoint) {
        if (Tourist* visitor = checkTarget.get()) {
            platform::Vector3 at = visitor->transform().position();
            at.y = transform().position().y;  // turn, never tilt
            if (platform::V3::Distance(at, transform().position()) > 0.f) transform().LookAt(at);
        }
        if (animator) animator->SetTrigger(ParkNames::kCut);
    }
}

// Leaves the profile alone, since the sum passed at game start is already in it. Division drops
// the rest: at 5 per bill, 23 makes 4 bills and 4 makes none.
void Player::AddMoney(int money) {
    int n = money / GameConfig::moneyPerBill;
    if (n <= 0) return;
    GameMoneyManager* bills = GameMoneyManager::Instance();
    platform::Transform* anchor = moneyNode.get() ? &moneyNode->transform() : &transform();
    float y = billHeight * static_cast<float>(moneyStack.size());
    for (int i = 0; i < n; ++i) {
        ++carriedBills;
        // Bills over the limit must still be counted, hence continue and not break. Below it, y
        // grows only with a real object, so a missing one leaves no gap.
        if (carriedBills > GameConfig::billsPerStack) continue;
        platform::GameObject* bill = bills ? bills->GetGameMoneyObject() : nullptr;
        if (!bill) continue;
        moneyStack.emplace_back(bill);
        bill->transform().SetParent(anchor, false);
        bill->transform().SetLocalPosition({0.f, y, 0.f});
        bill->transform().SetLocalRotation(platform::kIdentityRotation);
        y += billHeight;
    }
}

// Its flights end with it: a pooled bill must not be moved by its last owner.
void Player::PutAway(platform::GameObject* bill) {
    if (!bill) return;
    platform::Tweens::Kill(bill->transform());
    bill->SetActive(false);
}

void Player::PlayOnce(platform::AudioSource* source) {
    if (source && !source->isPlaying() && VoiceOn()) source->Play();
}

void Player::Haptic() {
    if (VibrationOn()) platform::Vibration::Emphasis(Constants::kHapticAmplitude, Constants::kHapticFrequency);
}

// The count and the profile are updated before the bill is tested, so a null bill still pays its
// value and only the show is left out.
void Player::FlyToBody(platform::GameObject* bill, int value) {
    ++carriedBills;
    if (NewProfile* profile = NewProfile::Instance()) profile->AddMoney(value);
    if (!bill) return;
    platform::Transform* anchor = moneyNode.get() ? &moneyNode->transform() : &transform();
    platform::Tweens::Kill(bill->transform());  // the burst that brought it is over
    // Keeps the world position, so the flight starts where the bill hangs instead of jumping to
    // the anchor.
    bill->transform().SetParent(anchor, true);
    PlayOnce(moneygetInAudio.get());
    platform::Tweens::LocalRotate(bill->transform(), platform::Vec3::zero, Constants::kBillIn).SetEase(platform::Ease::InSine);
    platform::Handle<platform::GameObject> held(bill);
    // The count already includes this bill: with a limit of 20, the 20th joins the pile, while the
    // 21st flies in and is hidden on landing.
    if (carriedBills > GameConfig::billsPerStack) {
        platform::Tweens::LocalMove(bill->transform(), platform::Vec3::zero, Constants::kBillIn)
            .SetEase(platform::Ease::InSine)
            .OnComplete([held] {
                if (platform::GameObject* b = held.get()) b->SetActive(false);
            });
    } else {
        // The slot is taken before the flight ends, so a bill arriving meanwhile gets the next
        // height. Slot 3 with a billHeight of 0.2 ends at 0.6.
        size_t slot = moneyStack.size();
        moneyStack.emplace_back(bill);
        float y = billHeight * static_cast<float>(slot);
        platform::Tweens::LocalMove(bill->transform(), platform::Vec3::zero, Constants::kBillIn)
            .SetEase(platform::Ease::InSine)
            .OnComplete([held, y] {
                if (platform::GameObject* b = held.get()) b->transform().SetLocalPosition({0.f, y, 0.f});
            });
    }
    Haptic();
}

// Takes the total left after paying and derives the bills to drop. With 10 carried at 5 per bill
// and a new total of 32, 6 stay and k is 4: index 9 flies, 8 down to 6 are put away. If the total
// still covers the carried bills, nothing is shown.
void Player::GiveMoney(int newTotal, const platform::Vector3& target) {
    int k = carriedBills - newTotal / GameConfig::moneyPerBill;
    if (k <= 0) return;
    PlayOnce(moneygiveOutAudio.get());
    platform::Transform* parkNode = ParkMoneyNode();
    GameMoneyManager* pool = GameMoneyManager::Instance();
    platform::Vector3 start = transform().position() + platform::Vector3(0.f, Constants::kGiveLift, 0.f);
    for (int i = 1; i <= k; ++i) {
        int index = carriedBills - i;
        platform::GameObject* bill = nullptr;
        if (index >= 0 && index < static_cast<int>(moneyStack.size())) bill = moneyStack[index].get();
        if (i > 1) {
            PutAway(bill);  // a counted-only bill below the top needs no object
            continue;
        }
        // When the top bill was only counted, a pooled one flies in its place and the visible pile
        // keeps its objects.
        if (!bill) bill = pool ? pool->GetGameMoneyObject() : nullptr;
        if (!bill) continue;
        platform::Tweens::Kill(bill->transform());
        bill->transform().SetParent(parkNode, false);
        bill->transform().SetPosition(start);
        bill->transform().SetLocalScale(platform::Vec3::one);
        platform::Vector3 mid((start.x + target.x) / 2.f, start.y + Constants::kCurveLift, (start.z + target.z) / 2.f);
        platform::Handle<platform::GameObject> held(bill);
        platform::Tweens::Path(bill->transform(), {mid, target}, Constants::kGiveFlight, platform::PathType::CatmullRom)
            .SetEase(platform::Ease::OutSine)
            .OnComplete([held] {
                if (platform::GameObject* b = held.get()) b->SetActive(false);
            });
    }
    // Must follow the loop, which finds its bills by the old count. A negative total makes k
    // larger than the count, so the result is held at zero.
    carriedBills = std::max(0, carriedBills - k);
    if (moneyStack.size() > static_cast<size_t>(carriedBills)) moneyStack.resize(carriedBills);
}

// Takes the count afresh from the profile. The pile is only cut, from the top, and not refilled
// when the count has grown.
void Player::RefreshMoneyCount() {
    NewProfile* profile = NewProfile::Instance();
    carriedBills = profile ? std::max(0, profile->Money()) / GameConfig::moneyPerBill : 0;
    while (moneyStack.size() > static_cast<size_t>(carriedBills)) {
        PutAway(moneyStack.back().get());
        moneyStack.pop_back();
    }
}

// The burst shows at most billsPerStack bills, however large the reward. At 5 per bill and a limit
// of 20, a reward of 500 would make 100 bills, so 20 share the sum.
void Player::GetMoneyInstance(int money) {
    if (NewSoundManager* sound = NewSoundManager::Instance()) sound->PlayAudioSFX(SoundNames::money_explode, 1.f);
    int n = std::min(money / GameConfig::moneyPerBill, GameConfig::billsPerStack);
    if (n <= 0) return;
    GameMoneyManager* pool = GameMoneyManager::Instance();
    platform::Transform* parkNode = ParkMoneyNode();
    platform::Vector3 o = transform().position();
    platform::Handle<Player> self(this);
    for (int i = 0; i < n; ++i) {
        float x = platform::Random::Range(o.x - Constants::kCurveLift, o.x + Constants::kCurveLift);
        float y = platform::Random::Range(Constants::kBurstLow, Constants::kBurstHigh);
        float z = platform::Random::Range(o.z - Constants::kCurveLift, o.z + Constants::kCurveLift);
        platform::Vector3 tilt(platform::Random::Range(-Constants::kTilt, Constants::kTilt),
                               platform::Random::Range(-Constants::kTilt, Constants::kTilt),
                               platform::Random::Range(-Constants::kTilt, Constants::kTilt));
        // The whole reward is paid: the remainder goes one each to the first bills.
        int value = BillShare(money, n, i);
        platform::GameObject* bill = pool ? pool->GetGameMoneyObject() : nullptr;
        if (!bill) {
            FlyToBody(nullptr, value);
            continue;
        }
        bill->transform().SetParent(parkNode, false);
        bill->transform().SetLocalScale(platform::Vec3::one);
        bill->transform().SetPosition(o);
        platform::Handle<platform::GameObject> held(bill);
        // The turn runs alongside the scatter; after the pause the callback books the value.
        // Player and bill are held by handles because either may be gone by then.
        platform::Tweens::NewSequence()
            .Append(platform::Tweens::Move(bill->transform(), {x, y, z}, Constants::kScatter).SetEase(platform::Ease::OutCubic))
            .Join(platform::Tweens::LocalRotate(bill->transform(), tilt, Constants::kScatter).SetEase(platform::Ease::OutCubic))
            .AppendInterval(GameConfig::RandomSpeedFactor(i))
            .AppendCallback([self, held, value] {
                if (Player* p = self.get()) p->FlyToBody(held.get(), value);
            })
            .SetTarget(bill);
    }
}

void Player::Hide() {
    enableMove = false;
    if (Joystick* stick = joystick.get()) stick->EndStick();
    if (platform::GameObject* body = playerbody.get()) body->SetActive(false);
}

// Clearing isPressed means a finger still down from before Hide does not walk the character until
// it presses again.
void Player::Show() {
    enableMove = true;
    isPressed = false;
    if (platform::GameObject* body = playerbody.get()) body->SetActive(true);
}

void Player::HideJoy() {
    if (Joystick* stick = joystick.get()) stick->EndStick();
}

void Player::ShowTip() {
    if (platform::GameObject* t = tip.get()) t->SetActive(true);
}

// Only records the visitor; MoveByJoystick does the turning and the gesture. With a null visitor
// the gesture still plays, without the turn.
void Player::CheckPass(Tourist* visitor) {
    checkTarget = visitor;
    atCheckPoint = true;
}

// checkTarget may stay set, as it is read only while atCheckPoint holds.
void Player::FinishCheck() { atCheckPoint = false; }

}  // namespace game
