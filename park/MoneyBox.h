#pragma once
// The bonus cash box the park shows from time to time. It stays for a minute;
// when the player character touches it, the money box pop-up offers its money
// for a rewarded ad.
#include "platform/core/Component.h"

namespace game {

class MoneyBox : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;
    struct Constants {
        static constexpr int kValueMin = 70, kValueEnd = 150, kValueStep = 100;
        static constexpr int kLifetime = 60;  // ticks of one second
        static constexpr float kTick = 1.f;
    };
    struct Names {
        static constexpr const char* kTick = "MoneyBoxTick";
    };

    int timeLeft = 0;
    int value = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(platform::Collider* other) override;

    void MoneyBoxTick();
    void HideItem();
    // The pop-up closed without the ad: the countdown goes on.
    void Continue();
    // The park visit ended: the box goes away.
    void Cancel();

private:
    void StartTick();
};

}  // namespace game
