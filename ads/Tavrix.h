#pragma once
// The ad-revenue tracking bridge: every paid ad event becomes one report to
// the phone maker's tracking service, when the package carries its bridge.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bridge/NativeBridge.h"

namespace game {

class Tavrix {
public:
    struct Constants {
        static constexpr const char* kPackageId = "com.Nomwick.Wendlecart";
        static constexpr const char* kUsd = "USD";
        static constexpr const char* kMicroUsd = "Micro_USD";
    };

    // Takes the bridge's instance; none when the package has no bridge.
    static void Init();
    static bool hasBridge() { return bridgeObject != nullptr; }
    // Values above the 32-bit range are clamped, negative ones dropped with a log line.
    static void TrackAdExposeRevenue(const std::string& packageId, const std::string& advertisingId, int64_t micros,
                                     const std::string& currency);
    static int32_t ClampMicros(int64_t micros);
    static void ResetForTests() { bridgeObject.reset(); }

private:
    static std::shared_ptr<platform::RevenueBridge> bridgeObject;
};

}  // namespace game
