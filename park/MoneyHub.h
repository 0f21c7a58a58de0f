#pragma once
// A pile of cash on the ground. Visitors pay into it: bills fly in one by one
// and are laid out in a grid inside the pile's box, layer on layer. When the
// player character walks in, every bill bursts up and flies to it, crediting
// the money. The pile's amount is saved in the profile as its bills x 5.
#include <any>
#include <functional>
#include <vector>

#include "foundation/EventSubscription.h"
#include "foundation/GameEventType.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace game {

// Bill index's share of total spread over parts bills: total / parts, plus
// one for each of the first total % parts bills, so the shares add up to total.
int BillShare(int total, int parts, int index);

class MoneyHub : public platform::Component {
public:
    struct Constants {
        static constexpr int kGateHub = -1;            // the ticket gate's arrival pile
        static constexpr float kLayerOverlap = 0.1f;
        static constexpr float kCurveLift = 2.f;
        static constexpr float kFlight = 0.5f;         // one bill's flight
        static constexpr int kSmallPayment = 8;
        static constexpr float kWaitSmall = 0.1f, kWaitLarge = 0.f;
        static constexpr float kFirstTipDelay = 1.f;   // unscaled
        static constexpr float kTipLift = 0.5f;
        static constexpr float kBurstMargin = 0.75f;
        static constexpr float kLiftMax = 1.f;
        static constexpr float kTilt = 90.f;
        static constexpr float kBurst = 0.2f;
        static constexpr float kHapticAmplitude = 1.f, kHapticFrequency = 0.5f;
    };

    // Scene settings.
    int hubIdx = Constants::kGateHub;
    platform::Handle<platform::GameObject> tipNode;

    // Owned by the code.
    platform::Vector3 billSize{0.f};
    platform::Vector3 pileArea{0.f};
    platform::Vector3 firstSlot{0.f};
    platform::Vector3 nextSlot{0.f};
    std::vector<platform::Handle<platform::GameObject>> pileBills;
    int billCount = 0;
    int capacity = 0;
    platform::Handle<platform::GameObject> tipMarker;
    float bonusRate = 0.f;  // the income boost's extra share
    long long paidOut = 0;  // money of every collection so far, for the money's accounting

    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(platform::Collider* other) override;

    // Restores the saved amount of that facility's pile; once per scene.
    void SetInit(int facility);
    // Lays money / 5 bills at once; the profile is not changed.
    void AddMoney(int money);
    platform::Vector3 GetNextPos();
    // count bills fly in from start; done runs when the last has landed.
    void FlyToHub(const platform::Vector3& start, int count, bool vip, std::function<void()> done);
    // The first-run marker over the pile; a second call replaces the first.
    void ShowTip();
    // The saved amount of this pile.
    int SavedMoney() const;

private:
    void Measure();
    void SendBill(const platform::Vector3& start);
    void Collect();
    void Save();
    void OnBoost(GameEventType id, platform::Component* sender, const std::any& payload);

    EventSubscription boostStart_, boostEnd_;
    bool initialized_ = false;
    int collections_ = 0;  // bills in flight from before a collection were paid by it
};

}  // namespace game
