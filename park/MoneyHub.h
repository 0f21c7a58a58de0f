#pragma once
// A pile of cash on the ground that visitors pay into. For now a payment is a
// count that lands after its bills' flight time and is saved; the bills
// themselves, their layout and the player's collection come with the player.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace game {

class MoneyHub : public platform::Component {
public:
    struct Constants {
        static constexpr int kGateHub = -1;           // the ticket gate's arrival pile
        static constexpr float kWaitSmall = 0.1f;      // between bills of a small payment
        static constexpr int kSmallPayment = 8;
        static constexpr float kFlight = 0.5f;         // one bill's flight
    };

    int hubIdx = Constants::kGateHub;
    int billCount = 0;
    float bonusRate = 0.f;  // the income boost's extra share

    // Restores the saved amount of that facility's pile; once per scene.
    void SetInit(int facility);
    // count bills fly in from start; done runs when the last has landed.
    void FlyToHub(const platform::Vector3& start, int count, bool vip, std::function<void()> done);
    void ShowTip() {}
    // The saved amount of this pile.
    int SavedMoney() const;

private:
    void AddSaved(int money);
    bool initialized_ = false;
};

}  // namespace game
