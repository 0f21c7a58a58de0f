#pragma once
// The VIP pop-up: call a VIP guest with an income multiplier by a rewarded ad;
// its preview shows the VIP camera's live picture.
#include "hud/PopUp.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace game {

class VIPUIPop : public PopUp {
public:
    static constexpr bool kAllowMultiple = false;
    struct Constants {
        static constexpr float kScale = 0.6f;
    };

    // Scene settings.
    platform::Handle<platform::Text> rateTxt;
    platform::Handle<platform::RawImage> vipPrevew;
    platform::Handle<platform::Button> getBtn;

    void OnStart() override;
    void Show();
    void ClickGet();
    void ClickClose();
    void OnVipAdRewarded();
};

}  // namespace game
