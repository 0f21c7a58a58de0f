#pragma once
// Serves the ads settings asset: loaded on first use and kept for the run.
// While none could be loaded, every access tries again.
#include <memory>

#include "ads/AdsInfoSetting.h"
#include "platform/core/Component.h"

namespace game {

class ZorbAdsBase : public platform::Component {
public:
    // The asset, or none when it cannot be loaded.
    static std::shared_ptr<Zorb::AdsInfoSetting> Setting();
    // Forgets the cached asset (a test that registers another one).
    static void ForgetSetting();

private:
    static void LoadSetting();
    static std::shared_ptr<Zorb::AdsInfoSetting>& Cache();
};

}  // namespace game
