#pragma once
// Service locator for analytics. The app installs the real backend; until
// then (and in tests) calls go to the process-wide recording one.
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/RecordingAnalyticsService.h"

namespace platform {

class Analytics {
public:
    static AnalyticsService& Get();
    // Null goes back to the recording backend. The caller keeps the service alive.
    static void Set(AnalyticsService* service);
    static RecordingAnalyticsService& Recording();
};

}  // namespace platform
