#pragma once
// What the simulated network does for each format: fill or not, how long a
// load takes, how a show goes, what it pays. Tests set it; the game runs the
// test-ads script; the headless runner may read one from a file.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdTypes.h"

namespace platform {

struct AdScriptDefaults {
    static constexpr float kLoadLatency = 0.5f;      // seconds
    static constexpr float kRewardAfter = 5.f;       // seconds on screen before the reward
    static constexpr float kCloseAllowedAfter = 3.f; // the close button appears
    static constexpr float kInitLatency = 0.2f;
    static constexpr int64_t kPaidMicros = 1500;
};

enum class AdFill { Fill, NoFill, Error };
enum class RewardTiming { BeforeClose, AfterClose, Never };

struct FormatScript {
    AdFill fill = AdFill::Fill;
    float latency = AdScriptDefaults::kLoadLatency;
    bool showFails = false;
    float expiresAfter = 0.f;        // seconds after the load; 0 never expires
    int64_t paidMicros = AdScriptDefaults::kPaidMicros;
    std::string currency = "USD";
    RewardTiming reward = RewardTiming::BeforeClose;
    bool duplicateReward = false;    // the reward is reported twice
    float autoCloseAfter = -1.f;     // seconds on screen; below 0 the player closes it
    float refreshEvery = 0.f;        // banner only; 0 never refreshes
};

struct AdScript {
    std::array<FormatScript, 4> formats{};
    float initLatency = AdScriptDefaults::kInitLatency;
    AdapterStatusMap adapters{{"SimulatedAdapter", AdapterState::Ready}};

    FormatScript& operator[](AdFormat f) { return formats[static_cast<size_t>(f)]; }
    const FormatScript& operator[](AdFormat f) const { return formats[static_cast<size_t>(f)]; }

    // Every format fills; full-screen ads close on their own after closeAfter
    // seconds (below 0: only the player closes them).
    static AdScript TestAds(float closeAfter);
    // Lines of "format key value" (format: banner, interstitial, rewarded,
    // app_open or all; '#' starts a comment) over the base script. Unknown
    // keys or bad values give none and an error naming the line.
    static std::optional<AdScript> Parse(const std::string& text, std::string* error, const AdScript& base = TestAds(-1.f));
};

}  // namespace platform
