#pragma once
// The park's HUD group of rewarded-ad offers: after a pause it pops up one
// offer at random, leaves it up a while, hides it and pauses again. A running
// boost holds the cycle until it ends. Only one of its two timers runs at a
// time.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace game {

class PlayGroup : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;

    struct Constants {
        static constexpr int kCoolDownSeconds = 30;
        static constexpr int kOfferSeconds = 60;
        static constexpr int kRewardMin = 500;   // drawn in [min, max) ...
        static constexpr int kRewardMax = 900;
        static constexpr int kRewardStep = 10;   // ... times the step
        static constexpr int kMoneyOffer = 2;    // the entry of the money offer
        static constexpr float kTickSeconds = 1.f;
        static constexpr float kPopSeconds = 0.3f;
        static constexpr float kBadgeUp = 1.2f;
        static constexpr float kBadgeUpSeconds = 0.2f;
        static constexpr float kBadgeDownSeconds = 0.3f;
    };
    struct Names {
        static constexpr const char* kColdDownTick = "ColdDownTick";
        static constexpr const char* kOfferTick = "OfferTick";
    };

    // Scene settings.
    std::vector<platform::Handle<platform::GameObject>> adBtns;
    platform::Handle<platform::GameObject> countDown;
    platform::Handle<platform::Text> countTxt;

    int moneyReward = 0;
    int coolDownSeconds = Constants::kCoolDownSeconds;
    int offerSeconds = Constants::kOfferSeconds;
    int remainingSeconds = 0;

    void OnStart() override;

    // Shows or hides the group and starts or stops the cycle.
    void OpenOrCloseAll(bool open);
    void StartColdDown();
    void StopColdShow();
    void AddMoneyInstance();
    void OnMoneyAdRewarded();
    void ShowCountDown(int n);
    void CloseCountDown();

    bool pausing() const { return IsInvoking(Names::kColdDownTick); }
    bool offering() const { return IsInvoking(Names::kOfferTick); }

private:
    void ColdDownTick();
    void OfferTick();
    void StartOfferTimer();
    void StopTimers();
    void ShowRandomOffer();
    void HideOffers();
    static int DrawReward();
};

}  // namespace game
