/*
 * Two independent waits meet in canActivate: a timer sets it, and a routine polls it each frame
 * beside the progress of the held scene load. The scene switch and the ads request happen in the
 * same pass of that routine. Whichever wait is longer decides the moment.
 */
#include "ads/GameInit.h"

#include <string>

#include "ads/AdsContr.h"
#include "ads/AnalyticsKeys.h"
#include "ads/ZorbAdsBase.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace game {

void GameInit::OnCreate() {
    platform::Analytics::Get().Initialize(AnalyticsKeys::FromEnvironment());
    platform::Application::SetTargetFrameRate(Constants::kTargetFrameRate);
}

void GameInit::OnStart() {
    // Must come before Invoke, which takes the delay from protectionTime at this call; a later
    // change to the field would not move the timer.
    ReadProtectionTime();
    Invoke(kDestroyAdCall, [this] { DestroyAd(); }, protectionTime);
    StartRoutine(LoadNextScene());
    // Release builds log nothing at all.
    platform::Log::SetEnabled(platform::Application::isDevelopmentBuild());
}

void GameInit::ReadProtectionTime() {
    auto setting = ZorbAdsBase::Setting();
    if (!setting) {
        platform::Log::Warning("GameInit: no ads settings asset; the protection time stays " +
                               std::to_string(protectionTime) + " s");
        return;
    }
    protectionTime = setting->appOpenAdsProtectionCd;
}

void GameInit::DestroyAd() { canActivate = true; }
void GameInit::LoadNext() { canActivate = true; }

platform::Routine GameInit::LoadNextScene() {
    auto load = platform::SceneManager::LoadSceneAsync(Constants::kNextSceneIndex);
    if (!load) co_return;  // logged by the scene manager
    // Holds the finished load back. With a 5 s protection time, a load ready at 2 s activates at
    // about 5 s, and one ready at 8 s activates at 8 s.
    load->allowSceneActivation = false;
    while (!load->isDone()) {
        // Compared in float: the held load reports 0.9f, which is below the double 0.9.
        if (load->progress() >= Constants::kReadyProgress && canActivate) {
            load->allowSceneActivation = true;
            RequestAds();
        }
        co_await platform::NextFrame{};
    }
}

void GameInit::RequestAds() {
    AdsContr* ads = AdsContr::INSTANCE.get();
    if (!ads) {
        platform::Log::Warning("GameInit: AdsContr.INSTANCE is none; no ads requested");
        return;
    }
    ads->RequestAds();
}

}  // namespace game
