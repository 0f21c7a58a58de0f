#include "ads/ZorbAdsBase.h"

#include <string>

#include "platform/core/Log.h"

namespace game {

std::shared_ptr<Zorb::AdsInfoSetting>& ZorbAdsBase::Cache() {
    static std::shared_ptr<Zorb::AdsInfoSetting> cache;
    return cache;
}

std::shared_ptr<Zorb::AdsInfoSetting> ZorbAdsBase::Setting() {
    if (!Cache()) LoadSetting();
    return Cache();
}

void ZorbAdsBase::ForgetSetting() { Cache().reset(); }

// A missing asset is silent; one of another kind under the path is the load
// error of this engine, reported without a separator as the game always did.
void ZorbAdsBase::LoadSetting() {
    const std::string path = Zorb::AdsInfoSetting::kResourcePath;
    if (!platform::Resources::Exists(path)) return;
    auto setting = platform::Resources::Load<Zorb::AdsInfoSetting>(path);
    if (!setting) {
        platform::Log::Info("Error Zorb Setting" + std::string("the asset at ") + path + " is not an ads settings asset");
        return;
    }
    Cache() = std::move(setting);
}

}  // namespace game
