/*
 * Maps the ad enums to fixed text. The switches have no default case, so compilers can warn about
 * an unhandled enumerator, and an out-of-range value gives "?".
 */
#include "platform/analytics/AnalyticsService.h"

namespace platform {

const char* AdActionName(AdAction action) {
    switch (action) {
        case AdAction::Clicked: return "Clicked";
        case AdAction::Show: return "Show";
        case AdAction::FailedShow: return "FailedShow";
    }
    return "?";
}

const char* AdTypeName(AdType type) {
    switch (type) {
        case AdType::RewardedVideo: return "RewardedVideo";
        case AdType::Interstitial: return "Interstitial";
        case AdType::Banner: return "Banner";
    }
    return "?";
}

}  // namespace platform
