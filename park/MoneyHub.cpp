/*
 * Keeps a pile's worth as billCount and shows it as a grid of pooled bills, which may be fewer
 * than the count. FlyToHub spreads a payment over a sequence; SendBill counts and saves each bill
 * at launch, then flies it to the slot from GetNextPos. Collect empties the pile, credits the
 * profile in one step and sends the landed bills to the character. Measure has to run before slots
 * are handed out, because the bill size, the grid and the capacity come from it.
 */
#include "park/MoneyHub.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/EventManager.h"
#include "foundation/GameConfig.h"
#include "foundation/GameMoneyManager.h"
#include "foundation/GameUserSettings.h"
#include "foundation/NewProfile.h"
#include "foundation/NewSoundManager.h"
#include "park/ParkLinks.h"
#include "park/SlotPayload.h"
#include "park/ParkNames.h"
#include "park/Player.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/device/Vibration.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tween/Tweens.h"

namespace game {

int BillShare(int total, int parts, int index) {
    if (parts <= 0 || total <= 0) return 0;
    // With total 10 and parts 4, each gets 2 and the remainder 2 gives indexes 0 and 1 one more:
    // 3, 3, 2, 2.
    return total / parts + (index < total % parts ? 1 : 0);
}

void MoneyHub::OnCreate() {
    Measure();
    boostStart_.Listen(GameEventType::StartMoneyUp, this, &MoneyHub::OnBoost);
    boostEnd_.Listen(GameEventType::EndMoneyUp, this, &MoneyHub::OnBoost);
}

// Serves both subscriptions: the start event sets the extra share, the other one returns it to 0.
// Payments already under way keep the count they began with.
void MoneyHub::OnBoost(GameEventType id, platform::Component*, const std::any&) {
    bonusRate = id == GameEventType::StartMoneyUp ? GameConfig::incomeBoostRate : 0.f;
}

// Works out the grid. The casts to int count whole bills only: a side of 2.5 with bills 1 wide
// holds 2.
void MoneyHub::Measure() {
    if (GameMoneyManager* bills = GameMoneyManager::Instance()) billSize = bills->GetGameMoneySize();
    billSize.y -= Constants::kLayerOverlap;
    platform::Vector3 box(0.f);
    if (auto* collider = gameObject()->GetComponent<platform::BoxCollider>()) box = collider->size;
    pileArea = box;
    pileArea.y = box.y * static_cast<float>(GameConfig::billsPerStack);
    // Slots are bill centres, so the first lies half a bill in from the pile's corner on each
    // axis.
    firstSlot = billSize / 2.f;
    nextSlot = firstSlot;
    // A missing bill or box leaves no places rather than dividing by zero.
    capacity = billSize.x > 0.f && billSize.z > 0.f
                   ? GameConfig::billsPerStack * static_cast<int>(pileArea.z / billSize.z) *
                         static_cast<int>(pileArea.x / billSize.x)
                   : 0;
}

void MoneyHub::OnStart() {
    // Only the gate's pile restores itself; a pile with another index waits for a SetInit call
    // from outside.
    if (hubIdx == Constants::kGateHub) SetInit(Constants::kGateHub);
}

void MoneyHub::SetInit(int facility) {
    if (initialized_) return;  // a second start must not put the saved money in twice
    initialized_ = true;
    // Set before the amount is read, because SavedMoney chooses the gate's or the facility's entry
    // by hubIdx.
    hubIdx = facility;
    AddMoney(std::max(0, SavedMoney()));  // a damaged negative amount counts as none
}

int MoneyHub::SavedMoney() const {
    NewProfile* profile = NewProfile::Instance();
    if (!profile) return 0;
    return hubIdx == Constants::kGateHub ? profile->GateMoney() : profile->GetMoneyRemain(hubIdx);
}

// The saved amount follows the count, so a restart at any moment restores
// exactly the bills not yet collected.
void MoneyHub::Save() {
    NewProfile* profile = NewProfile::Instance();
    if (!profile) return;
    int value = GameMoneyManager::MoneyOfBills(billCount);
    if (SavedMoney() == value) return;
    if (hubIdx == Constants::kGateHub) {
        profile->GateMoney(value);
    } else {
        profile->SetMoneyRemain(hubIdx, value);
    }
}

void MoneyHub::AddMoney(int money) {
    int old = billCount;
    // Whole bills only: at 5 per bill, 23 adds 4 bills and the odd 3 is dropped.
    billCount += std::max(0, money) / GameConfig::moneyPerBill;
    // Bills beyond capacity are counted but not shown. With capacity 40, 38 bills before and 5
    // added, billCount is 43 and n is 2. Once the grid is full, n is 0 or less and the loop
    // doesn't run.
    int n = std::min(billCount, capacity) - old;
    GameMoneyManager* pool = GameMoneyManager::Instance();
    for (int i = 0; i < n && pool; ++i) {
        platform::GameObject* bill = pool->GetGameMoneyObject();
        if (!bill) break;
        bill->transform().SetParent(&transform(), false);
        bill->transform().SetLocalScale(platform::Vec3::one);
        bill->transform().SetLocalRotation(platform::kIdentityRotation);
        bill->transform().SetLocalPosition(GetNextPos());
        pileBills.emplace_back(bill);
    }
}

platform::Vector3 MoneyHub::GetNextPos() {
    platform::Vector3 slot = nextSlot;
    nextSlot.z += billSize.z;
    // Fills along z, then x, then upward. With a depth of 1.0 and bills 0.4 deep, slots lie at 0.2
    // and 0.6; the next, 1.0, is past 0.8, so a new row starts.
    if (nextSlot.z > pileArea.z - billSize.z / 2.f) {
        nextSlot.z = firstSlot.z;
        nextSlot.x += billSize.x;
        if (nextSlot.x > pileArea.x - billSize.x / 2.f) {
            nextSlot.x = firstSlot.x;
            // At the top the height stays put and the same layer is handed out again, so the pile
            // never grows past its box.
            if (nextSlot.y + billSize.y <= pileArea.y) nextSlot.y += billSize.y;
        }
    }
    return slot;
}

void MoneyHub::FlyToHub(const platform::Vector3& start, int count, bool vip, std::function<void()> done) {
    // An empty payment starts nothing, and done isn't called for it either.
    if (count <= 0) return;
    if (vip) count *= GameConfig::vipMultiplier;
    // The bonus applies to the count after the VIP factor and rounds up: 5 bills at a rate of 0.5
    // gain 3 and become 8.
    count += static_cast<int>(std::ceil(bonusRate * static_cast<float>(count)));
    // Up to 8 bills leave 0.1 seconds apart; from 9 on there is no wait between them.
    float wait = count > Constants::kSmallPayment ? Constants::kWaitLarge : Constants::kWaitSmall;
    // The hub may be destroyed while the payment runs, so the callbacks go through a handle and do
    // nothing once it is gone.
    platform::Handle<MoneyHub> self(this);
    platform::Sequence payment = platform::Tweens::NewSequence();
    for (int i = 0; i < count; ++i) {
        payment.AppendCallback([self, start] {
            if (MoneyHub* hub = self.get()) hub->SendBill(start);
        });
        payment.AppendInterval(wait);
    }
    // The sequence holds launches and waits, not flights, so this runs one wait after the last
    // launch.
    payment.OnComplete([self, done = std::move(done)] {
        if (!self.get()) return;
        if (done) done();
    });
    payment.SetTarget(this);
}

void MoneyHub::SendBill(const platform::Vector3& start) {
    // Counted and saved at launch, so a collection or a restart during the flight already includes
    // this bill.
    ++billCount;
    Save();
    // This bill's rank in the pile; if it is above capacity, the bill is put away on landing while
    // its money stays counted.
    int c = billCount;
    int generation = collections_;
    GameMoneyManager* pool = GameMoneyManager::Instance();
    platform::GameObject* bill = pool ? pool->GetGameMoneyObject() : nullptr;
    if (!bill) return;
    bill->transform().SetParent(&transform(), false);
    bill->transform().SetLocalScale(platform::Vec3::one);
    bill->transform().SetLocalRotation(platform::kIdentityRotation);
    bill->transform().SetPosition(start);
    // SetPosition took a world point; reading the local position back gives the start in the hub's
    // space, which the path uses.
    platform::Vector3 p0 = bill->transform().localPosition();
    // The slot is taken at launch rather than on landing, so the next bill aims at the following
    // one.
    platform::Vector3 p2 = GetNextPos();
    platform::Vector3 p1((p0.x + p2.x) / 2.f, std::max(p0.y, p2.y) + Constants::kCurveLift, (p0.z + p2.z) / 2.f);
    platform::Handle<MoneyHub> self(this);
    platform::Handle<platform::GameObject> held(bill);
    platform::Tweens::Path(bill->transform(), {p1, p2}, Constants::kFlight, platform::PathType::CatmullRom,
                           platform::PathSpace::Local)
        .SetEase(platform::Ease::Linear)
        .OnComplete([self, held, c, generation] {
            platform::GameObject* b = held.get();
            if (!b) return;
            MoneyHub* hub = self.get();
            // Collected while flying: its money went with that collection.
            if (!hub || generation != hub->collections_ || c > hub->capacity) {
                b->SetActive(false);
                return;
            }
            hub->pileBills.emplace_back(b);
        });
}

void MoneyHub::OnTriggerEnter(platform::Collider* other) {
    // Looks at landed bills, not at billCount, so walking in while the first bills are still
    // flying collects nothing.
    if (!other || pileBills.empty()) return;
    if (!other->gameObject()->GetComponent<Player>()) return;
    Collect();
}

void MoneyHub::Collect() {
    if (platform::GameObject* marker = tipMarker.get()) {
        platform::Destroy(marker);
        tipMarker = nullptr;
        platform::Tweens::DelayedCall(*this, Constants::kFirstTipDelay, [this] {
            if (NewProfile* profile = NewProfile::Instance()) profile->FirstTip(false);
            if (EventManager* bus = EventManager::Instance()) {
                bus->PostNotifications(GameEventType::OnSlotUnlock, this, SlotPair(-1, 0));
            }
        }, true);
    }
    std::vector<platform::Handle<platform::GameObject>> taken;
    taken.swap(pileBills);
    // Only bills still there fly to the character; the money is credited at once below.
    std::erase_if(taken, [](const platform::Handle<platform::GameObject>& b) { return !b.get(); });
    // Taken from billCount, so bills over capacity and bills still in the air are paid too.
    int total = GameMoneyManager::MoneyOfBills(billCount);
    int parts = static_cast<int>(taken.size());
    nextSlot = firstSlot;
    billCount = 0;
    // A bill in flight carries the old number and puts itself away on landing instead of joining
    // the new pile, where it would show without being counted.
    ++collections_;
    // Credited with the saved amount's reset, in one go: a restart while the
    // bills are still flying to the character must not lose them.
    if (NewProfile* profile = NewProfile::Instance(); profile && total > 0) {
        profile->AddMoney(total);
        paidOut += total;
    }
    // billCount is 0 by now, so this clears the stored amount that was just credited.
    Save();
    if (NewSoundManager* sound = NewSoundManager::Instance()) sound->PlayAudioSFX(SoundNames::money_explode, 1.f);
    GameUserSettings* settings = GameUserSettings::Instance();
    // Missing settings count as vibration switched on.
    if (!settings || settings->Vibration()) {
        platform::Vibration::Emphasis(Constants::kHapticAmplitude, Constants::kHapticFrequency);
    }
    for (int i = 0; i < parts; ++i) {
        platform::GameObject* bill = taken[i].get();
        platform::Tweens::Kill(bill->transform());
        // Scatters the bills over the pile's footprint and 0.75 beyond it on either side.
        float x = platform::Random::Range(-Constants::kBurstMargin, Constants::kBurstMargin + pileArea.x);
        float lift = platform::Random::Range(0.f, Constants::kLiftMax);
        float z = platform::Random::Range(-Constants::kBurstMargin, Constants::kBurstMargin + pileArea.z);
        platform::Vector3 tilt(platform::Random::Range(-Constants::kTilt, Constants::kTilt),
                               platform::Random::Range(-Constants::kTilt, Constants::kTilt),
                               platform::Random::Range(-Constants::kTilt, Constants::kTilt));
        platform::Vector3 to(x, bill->transform().localPosition().y + lift, z);
        platform::Handle<platform::GameObject> held(bill);
        platform::Tweens::NewSequence()
            .Append(platform::Tweens::LocalMove(bill->transform(), to, Constants::kBurst).SetEase(platform::Ease::OutCubic))
            .Join(platform::Tweens::LocalRotate(bill->transform(), tilt, Constants::kBurst).SetEase(platform::Ease::Linear))
            .AppendInterval(GameConfig::RandomSpeedFactor(i))
            .AppendCallback([held] {
                // The money is already credited; the character is looked up when the bill gets there.
                if (Player* p = ParkLinks::Player()) {
                    p->FlyToBody(held.get(), 0);
                } else if (platform::GameObject* b = held.get()) {
                    b->SetActive(false);
                }
            })
            .SetTarget(bill);
    }
}

void MoneyHub::ShowTip() {
    // One marker at a time: the old one goes before a new one is made.
    if (platform::GameObject* old = tipMarker.get()) platform::Destroy(old);
    tipMarker = nullptr;
    platform::GameObject* node = tipNode.get();
    if (!node) return;
    if (auto prefab = platform::Resources::LoadPrefab(ParkNames::kTipTemplate)) {
        tipMarker = platform::Instantiate(prefab, &node->transform());
    }
    node->transform().SetLocalPosition({pileArea.x / 2.f, nextSlot.y + Constants::kTipLift, pileArea.z / 2.f});
    node->transform().SetRotation(platform::kIdentityRotation);
}

}  // namespace game
