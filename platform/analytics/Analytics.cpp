/*
 * Chooses between an installed service and a static recording one through an atomic pointer, so
 * Set may run while other threads call Get; records already taken are not passed on.
 */
#include "platform/analytics/Analytics.h"

#include <atomic>

namespace platform {
namespace {

std::atomic<AnalyticsService*>& Installed() {
    static std::atomic<AnalyticsService*> installed{nullptr};
    return installed;
}

}  // namespace

AnalyticsService& Analytics::Get() {
    AnalyticsService* s = Installed().load();
    return s ? *s : Recording();
}

void Analytics::Set(AnalyticsService* service) { Installed().store(service); }

RecordingAnalyticsService& Analytics::Recording() {
    static RecordingAnalyticsService recording;
    return recording;
}

}  // namespace platform
