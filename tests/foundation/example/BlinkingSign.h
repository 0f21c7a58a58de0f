#pragma once
// The example component of docs/engine.md; keep the two in step.
#include <any>

#include "foundation/EventSubscription.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/tween/Tweens.h"

namespace game {

// A sign that pops up when the money changes and blinks while it is shown.
class BlinkingSign : public platform::Component {
public:
    // Scene settings and references: handles, never raw pointers.
    platform::Handle<platform::GameObject> lamp;
    int blinks = 0;
    int moneyChanges = 0;
    EventSubscription moneyChange;

    struct Constants {
        static constexpr float kBlinkSeconds = 0.25f;
        static constexpr float kPopSeconds = 0.3f;
        static constexpr float kHideAfter = 2.f;
    };

    // Removed again when the sign is freed, if the bus still exists.
    void OnCreate() override { moneyChange.Listen(GameEventType::OnMoneyChange, this, &BlinkingSign::OnMoney); }
    void OnStart() override { StartRoutine(Blink()); }

private:
    void OnMoney(GameEventType, platform::Component*, const std::any&) {
        ++moneyChanges;
        transform().SetLocalScale(platform::Vector3(0.f));
        platform::Tweens::Scale(transform(), 1.f, Constants::kPopSeconds).SetEase(platform::Ease::OutBack);
        CancelInvoke("Hide");
        Invoke("Hide", [this] { transform().SetLocalScale(platform::Vector3(0.f)); }, Constants::kHideAfter);
    }

    platform::Routine Blink() {
        for (;;) {
            co_await platform::WaitSeconds{Constants::kBlinkSeconds};
            if (auto* l = lamp.get()) l->SetActive(!l->activeSelf());
            ++blinks;
        }
    }
};

}  // namespace game
