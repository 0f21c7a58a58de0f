#pragma once
// The native bridge: what the game reaches of the phone's own services. Here
// the ad-revenue tracking bridge and the advertising-id client, both
// simulated: a bridge present or absent, an id present, empty or missing.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct RevenueReport {
    std::string packageId;
    std::string advertisingId;
    int32_t micros = 0;
    std::string currency;
};

// The tracking service's bridge object. Thread-safe: reports may come from any thread.
class RevenueBridge {
public:
    // False when the service refused the report.
    bool trackAdExposeRevenue(const std::string& packageId, const std::string& advertisingId, int32_t micros,
                              const std::string& currency);
    void SetFailing(bool failing);
    std::vector<RevenueReport> reports() const;

private:
    mutable std::mutex mutex_;
    std::vector<RevenueReport> reports_;
    bool failing_ = false;
};

class NativeBridge {
public:
    // The bridge's instance, or none when the package carries no bridge.
    static std::shared_ptr<RevenueBridge> RevenueBridgeInstance();
    static void SetRevenueBridge(std::shared_ptr<RevenueBridge> bridge);

    // The advertising-id client: none when the platform gives no id information.
    static std::optional<std::string> AdvertisingId();
    static void SetAdvertisingId(std::optional<std::string> id);
    static int advertisingIdQueries();

    static void ResetForTests();
};

}  // namespace platform
