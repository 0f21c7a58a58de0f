/*
 * The first manager claims instance, initialises analytics and opens a session. From then on
 * sessionOpen_ pairs starts with ends: a pause closes the session, a return opens a new one, and
 * quitting closes whatever is still open. The start-of-play reports go out once, from OnStart, and
 * are not repeated for later sessions.
 */
#include "ads/ZorbAnalyticsManager.h"

#include <cmath>

#include "ads/AnalyticsHelper.h"
#include "ads/AnalyticsKeys.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace game::Zorb {

platform::Handle<ZorbAnalyticsManager> ZorbAnalyticsManager::instance;

void ZorbAnalyticsManager::OnCreate() {
    if (instance.Valid() && instance.get() != this) {
        // Two managers would open two sessions and report the play time twice.
        platform::Log::Warning("ZorbAnalyticsManager: a second manager removes itself");
        platform::Destroy(gameObject());
        return;
    }
    instance = this;
    // Stays false in a manager that gave way, so the callbacks that test it do nothing there.
    primary_ = true;
    platform::Analytics::Get().Initialize(AnalyticsKeys::FromEnvironment());
    platform::Analytics::Get().StartSession();
    sessionOpen_ = true;
    platform::DontDestroyOnLoad(gameObject());
}

void ZorbAnalyticsManager::OnStart() {
    if (!primary_) return;
    AnalyticsHelper::TrackNetworkType();
    AnalyticsHelper::TrackTimeStamp();
}

void ZorbAnalyticsManager::SendPlaytimeAndEnd() {
    // Only an open session reports: quitting from the background sends nothing again.
    if (!sessionOpen_) return;
    // Counted from start-up, not from the session's opening: a pause at 60.8 s reports 60, and
    // quitting at 100.2 s after a return reports 100.
    const float seconds = std::floor(static_cast<float>(platform::Time::realtimeSinceStartup()));
    platform::Analytics::Get().DesignEvent("Playtime", seconds);
    platform::Analytics::Get().EndSession();
    sessionOpen_ = false;
}

void ZorbAnalyticsManager::OnApplicationPause(bool paused) {
    if (!primary_) return;
    if (paused) {
        SendPlaytimeAndEnd();
    } else if (!sessionOpen_) {
        platform::Analytics::Get().StartSession();
        sessionOpen_ = true;
    }
}

void ZorbAnalyticsManager::OnApplicationQuit() {
    if (primary_) SendPlaytimeAndEnd();
}

void ZorbAnalyticsManager::OnDestroy() {
    // A second manager being destroyed must not clear the handle of the first.
    if (instance.get() == this) instance.Reset();
}

}  // namespace game::Zorb
