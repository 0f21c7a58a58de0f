/*
 * Runs a wandering performer as a three-state machine and pays out the tips it gathers. StartAct
 * picks a point and enters Move, Walk ends there in Idle, and the idle timer leads back to
 * StartAct until StopAct sets None. Tips run beside this and don't look at the state: GetMoney
 * raises billCount and stacks some bills on the body, and a player's touch leads to Payout.
 * billCount decides the sum, while bills holds just what is drawn, so the two may differ.
 */
#include "park/Joker.h"

#include <algorithm>
#include <limits>
#include <string>

#include "foundation/FoundationNames.h"
#include "foundation/GameConfig.h"
#include "foundation/GameMoneyManager.h"
#include "foundation/GameUserSettings.h"
#include "foundation/NewProfile.h"
#include "foundation/NewSoundManager.h"
#include "park/MoneyHub.h"
#include "park/Park.h"
#include "park/ParkLinks.h"
#include "park/Player.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/device/Vibration.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"

namespace game {

void Joker::OnCreate() {
    if (!animator.Valid()) animator = gameObject()->GetComponentInChildren<platform::Animator>(true);
}

// Reads the bill's height early for stacking; if no money manager exists yet, billHeight stays 0
// and GetMoney reads it later.
void Joker::OnStart() {
    if (GameMoneyManager* money = GameMoneyManager::Instance()) billHeight = money->GetGameMoneySize().y;
}

// home has to be set before StartAct, which draws its target around it. With start false the state
// is left as it was.
void Joker::Init(const platform::Vector3& position, bool start) {
    home = position;
    if (start) StartAct();
}

void Joker::SetSpeed(float speed) {
    if (platform::Animator* a = animator.get()) a->SetFloat(Names::kSpeed, speed);
}

// With home at x 20 and a radius of 10, the new x falls between 10 and 30, and z likewise. The
// height is the fixed kTargetHeight, not home's. Also serves as the way out of Idle.
void Joker::StartAct() {
    const float r = Constants::kWanderRadius;
    target = {platform::Random::Range(home.x - r, home.x + r), Constants::kTargetHeight,
              platform::Random::Range(home.z - r, home.z + r)};
    SetSpeed(Constants::kWalking);
    state = JokerState::Move;
}

// Stops the walking alone: the pile and billCount stay, so tips and payouts go on while the state
// is None.
void Joker::StopAct() {
    SetSpeed(Constants::kStanding);
    state = JokerState::None;
}

void Joker::OnFrame() {
    const float dt = platform::Time::deltaTime();
    switch (state) {
        case JokerState::Idle:
            if (idleTimer > 0.f) {
                idleTimer -= dt;
            } else {
                idleTimer = 0.f;
                StartAct();
            }
            return;
        case JokerState::Move:
            Walk(dt);
            return;
        case JokerState::None:
            return;
    }
}

// Moves one frame's worth toward target. The distance includes height, so a body standing kArrive
// or more above or below the target height never counts as arrived.
void Joker::Walk(float dt) {
    platform::Transform& t = transform();
    const platform::Vector3 to = target - t.position();
    const float distance = platform::V3::Magnitude(to);
    // Returning here also keeps the division by distance below away from zero.
    if (distance < Constants::kArrive) {
        SetSpeed(Constants::kStanding);
        state = JokerState::Idle;
        idleTimer = platform::Random::Range(Constants::kIdleMin, Constants::kIdleMax);
        return;
    }
    // Never past the target: a long frame lands on it instead of overshooting
    // and walking back across the arrival radius.
    const float step = std::min(moveSpeed * dt, distance);
    // At speed 5 a frame of 0.02 s moves 0.1. At distance 0.6 a frame of 0.2 s would move 1.0, so
    // the step is cut to 0.6.
    t.SetPosition(t.position() + to / distance * step);
    // Height is dropped so the body turns without tilting. A target straight above or below leaves
    // no direction to look in, and the old rotation stays.
    platform::Vector3 flat(to.x, 0.f, to.z);
    if (platform::V3::Magnitude(flat) > 1e-5f) t.SetRotation(platform::LookRotation(flat));
}

// Adds one bill for an ordinary visitor or vipMultiplier bills for a VIP. Each is counted first
// and drawn second, so a bill that can't be drawn is still paid by Payout.
void Joker::GetMoney(bool vip) {
    const int n = vip ? GameConfig::vipMultiplier : Constants::kTipBills;
    GameMoneyManager* money = GameMoneyManager::Instance();
    if (billHeight <= 0.f && money) billHeight = money->GetGameMoneySize().y;  // a tip before the first frame
    platform::Transform* anchor = moneyNode.get() ? &moneyNode->transform() : &transform();
    for (int i = 0; i < n; ++i) {
        // The count stops at the largest int instead of overflowing; further tips are dropped.
        if (billCount == std::numeric_limits<int>::max()) return;
        ++billCount;
        if (billCount > GameConfig::billsPerStack) continue;  // counted, not shown
        platform::GameObject* bill = money ? money->GetGameMoneyObject() : nullptr;
        if (!bill) continue;
        // Height follows the number of drawn bills, not billCount, so a bill that couldn't be
        // obtained leaves no gap. The third drawn bill sits at twice billHeight.
        const float y = billHeight * static_cast<float>(bills.size());
        bills.emplace_back(bill);
        bill->transform().SetParent(anchor, false);
        bill->transform().SetLocalPosition({0.f, y, 0.f});
        bill->transform().SetLocalRotation(platform::kIdentityRotation);
    }
}

void Joker::OnTriggerEnter(platform::Collider* other) {
    if (!other || billCount <= 0) return;
    if (Player* player = other->gameObject()->GetComponent<Player>()) Payout(*player);
}

// Empties the pile and the count at once, then sends the money out in shares, one per drawn bill.
// paidOut grows here, before the bills have landed.
void Joker::Payout(Player& player) {
    if (billCount <= 0) return;
    std::vector<platform::Handle<platform::GameObject>> taken;
    // Swapping leaves bills empty right away, so tips arriving while these bills fly start a new
    // pile from the bottom.
    taken.swap(bills);
    if (NewSoundManager* sound = NewSoundManager::Instance()) sound->PlayAudioSFX(SoundNames::money_explode, Constants::kBurstVolume);
    GameUserSettings* settings = GameUserSettings::Instance();
    // Without a settings object the vibration is on.
    if (!settings || settings->Vibration()) {
        platform::Vibration::Emphasis(Constants::kHapticAmplitude, Constants::kHapticFrequency);
    }
    // The sum must be taken before billCount is cleared on the next line.
    const int realMoney = GameMoneyManager::MoneyOfBills(billCount);
    billCount = 0;
    paidOut += realMoney;
    platform::Log::Info("joker: pays out " + std::to_string(realMoney));
    Park* park = ParkLinks::Park();
    platform::GameObject* parkNode = park ? park->moneyNode.get() : nullptr;
    platform::Handle<Player> to(&player);
    const int parts = static_cast<int>(taken.size());
    if (parts == 0) {  // every tip was only counted: the money still arrives
        player.FlyToBody(nullptr, realMoney);
        return;
    }
    // The shares are fixed by position in the pile, so a bill whose object is gone still has its
    // share credited, with nothing to show flying.
    for (int i = 0; i < parts; ++i) {
        // All of it is paid: the remainder goes one each to the first bills.
        const int value = BillShare(realMoney, parts, i);
        platform::GameObject* bill = taken[static_cast<size_t>(i)].get();
        if (!bill) {
            player.FlyToBody(nullptr, value);
            continue;
        }
        platform::Tweens::Kill(bill->transform());
        // The bill leaves the body first, so the performer's further walking doesn't drag it
        // along; its position is read after that.
        bill->transform().SetParent(parkNode ? &parkNode->transform() : nullptr, true);
        const platform::Vector3 at = bill->transform().position();
        const platform::Vector3 scatter(platform::Random::Range(-Constants::kScatterFlat, Constants::kScatterFlat),
                                        platform::Random::Range(-Constants::kScatterUp, Constants::kScatterUp),
                                        platform::Random::Range(-Constants::kScatterFlat, Constants::kScatterFlat));
        const platform::Vector3 turn(platform::Random::Range(-Constants::kScatterTurn, Constants::kScatterTurn),
                                     platform::Random::Range(-Constants::kScatterTurn, Constants::kScatterTurn),
                                     platform::Random::Range(-Constants::kScatterTurn, Constants::kScatterTurn));
        // The callback runs later, when bill or player may be gone. Handles let it check both,
        // where raw pointers would dangle.
        platform::Handle<platform::GameObject> held(bill);
        // The bill moves and turns together for kScatterSeconds, waits an interval that depends on
        // its index, and then the callback delivers its share.
        platform::Tweens::NewSequence()
            .Append(platform::Tweens::Move(bill->transform(), at + scatter, Constants::kScatterSeconds)
                        .SetEase(platform::Ease::OutCubic))
            .Join(platform::Tweens::LocalRotate(bill->transform(), turn, Constants::kScatterSeconds)
                      .SetEase(platform::Ease::OutCubic))
            .AppendInterval(GameConfig::RandomSpeedFactor(i))
            .AppendCallback([to, held, value] {
                if (Player* p = to.get()) {
                    p->FlyToBody(held.get(), value);
                    return;
                }
                // The character is gone: its money is not.
                if (NewProfile* profile = NewProfile::Instance()) profile->AddMoney(value);
                if (platform::GameObject* b = held.get()) b->SetActive(false);
            })
            .SetTarget(bill);
    }
}

}  // namespace game
