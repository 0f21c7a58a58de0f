#pragma once
// The staff hire pop-up: hire for money when the player has enough, or by a
// rewarded ad when the money is short.
#include "hud/PopUp.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

class SlotStaff;

class StaffBuyPop : public PopUp {
public:
    static constexpr bool kAllowMultiple = false;

    struct Constants {
        static constexpr float kScale = 1.f;
        static constexpr float kHireVolume = 1.f;
    };
    struct Names {
        static constexpr const char* kHireSound = "unlocked";
    };

    // Scene settings.
    platform::Handle<platform::Text> MoneyTxt;
    platform::Handle<platform::GameObject> AdGroup;
    platform::Handle<platform::GameObject> HireGroup;
    platform::Handle<platform::Button> ClickBtn;

    platform::Handle<SlotStaff> staff;
    int price = 0;

    void Show(int facility, int staffIndex, SlotStaff* post);
    void ClickHire();
    void ClickClose();
    void OnHireAdRewarded();

private:
    bool AdShown() const;
    void Hire();
};

}  // namespace game
