#pragma once
// A timed boost offered for a rewarded ad on the play panel: the reward runs
// it for the boost time, the label counts down, and at the end the button
// hides and the panel's offer cycle resumes. Subclasses post the boost's
// start and end events.
#include "foundation/GameEventType.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

class PlayGroup;

class ADButton : public platform::Component {
public:
    struct Constants {
        static constexpr float kTickSeconds = 1.f;
        static constexpr int kSecondsPerMinute = 60;
    };
    struct Names {
        static constexpr const char* kTick = "BoostTick";
    };

    // Scene settings.
    platform::Handle<platform::GameObject> adIcon;
    platform::Handle<platform::Button> button;
    platform::Handle<platform::Text> timeTxt;

    int remainingSeconds = 0;

    bool running() const { return remainingSeconds > 0 && IsInvoking(Names::kTick); }

    void OnCreate() override;
    // The idle look, clickable only with an ad ready. Never left to a start
    // step: a button authored inactive starts only when first offered, after
    // the panel has set its clickability.
    void SetIdle();
    void ClickIcon();
    void OnBoostRewarded();
    void ShowActive(bool active);
    // The panel closed: a running boost ends now, with its end event, so its
    // effect never outlives the visit.
    void CancelCountDown();
    void RefreshTime();

protected:
    virtual void OnBoostStart() {}
    virtual void OnBoostEnd() {}
    // Posts id with this button as sender and no payload.
    void Post(GameEventType id);

private:
    void BoostTick();
    PlayGroup* Panel() const;
};

}  // namespace game
