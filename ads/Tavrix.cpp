/*
 * Passes paid ad events to a shared bridge object that Init fetches. Until Init has found a
 * bridge, reports are dropped silently. A refusal by the bridge is logged and not retried.
 */
#include "ads/Tavrix.h"

#include <limits>

#include "platform/core/Log.h"

namespace game {

std::shared_ptr<platform::RevenueBridge> Tavrix::bridgeObject;

void Tavrix::Init() { bridgeObject = platform::NativeBridge::RevenueBridgeInstance(); }

int32_t Tavrix::ClampMicros(int64_t micros) {
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    // The comparison is made in 64 bits, before the cast: 3000000000 becomes 2147483647 instead of
    // wrapping to a negative amount.
    return static_cast<int32_t>(micros > kMax ? kMax : micros);
}

void Tavrix::TrackAdExposeRevenue(const std::string& packageId, const std::string& advertisingId, int64_t micros,
                                  const std::string& currency) {
    if (!bridgeObject) return;
    if (micros < 0) {
        platform::Log::Warning("Tavrix: negative revenue " + std::to_string(micros) + " dropped");
        return;
    }
    const std::string code = currency == Constants::kUsd ? Constants::kMicroUsd : currency;
    if (!bridgeObject->trackAdExposeRevenue(packageId, advertisingId, ClampMicros(micros), code)) {
        platform::Log::Warning("Tavrix: the tracking bridge refused the revenue report");
    }
}

}  // namespace game
