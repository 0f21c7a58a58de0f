/*
 * Moves the ads network on by the unscaled time since the last frame, then matches the application
 * pause to its full-screen state.
 */
#include "platform/ads/AdsSystem.h"

#include "platform/ads/AdNetwork.h"
#include "platform/ads/MobileAds.h"

namespace platform {

AdsSystem::AdsSystem(Engine& engine) : engine_(engine), lastTime_(engine.clock.unscaledTime) {
    engine_.AddSystem(this);
}

AdsSystem::~AdsSystem() { engine_.RemoveSystem(this); }

void AdsSystem::BeginFrame() {
    const double t = engine_.clock.unscaledTime;
    auto network = MobileAds::Network();
    network->Advance(t - lastTime_);
    lastTime_ = t;
    const bool up = network->fullScreenShowing();
    // If something else paused the application first, pausedByAd_ stays false and the ad's end
    // does not resume it.
    if (up && !engine_.applicationPaused()) {
        pausedByAd_ = true;
        engine_.SetApplicationPaused(true);
    } else if (!up && pausedByAd_) {
        pausedByAd_ = false;
        engine_.SetApplicationPaused(false);
    }
}

}  // namespace platform
