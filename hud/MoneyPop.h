#pragma once
// The money box pop-up: claim the box's money by a rewarded ad, or walk on
// and let the box count down again.
#include "hud/PopUp.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

class MoneyBox;

class MoneyPop : public PopUp {
public:
    static constexpr bool kAllowMultiple = false;
    struct Constants {
        static constexpr float kScale = 1.f;
    };

    // Scene settings.
    platform::Handle<platform::Text> MoneyTxt;
    platform::Handle<platform::Button> getBtn;

    int amount = 0;
    platform::Handle<MoneyBox> moneyBox;

    void Show(MoneyBox* box, int money);
    void ClickGet();
    void ClickClose();
    void OnMoneyAdRewarded();
};

}  // namespace game
