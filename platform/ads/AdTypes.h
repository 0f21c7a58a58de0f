#pragma once
// Plain values the simulated ads SDK hands to the game.
#include <cstdint>
#include <map>
#include <string>

namespace platform {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };
enum class AdPosition { Top, Bottom };
enum class AppState { Background, Foreground };
enum class AdapterState { NotReady, Ready };

const char* AdFormatName(AdFormat format);
const char* AppStateName(AppState state);
const char* AdapterStateName(AdapterState state);

struct AdError {
    std::string message;
};

// A paid event: the value in micros of the currency.
struct AdValue {
    int64_t micros = 0;
    std::string currency;
};

struct Reward {
    double amount = 0;
    std::string type;
};

struct AdSize {
    int width = 320;  // the standard banner, in density-independent pixels
    int height = 50;
    static AdSize Banner() { return {}; }
};

struct ResponseInfo {
    std::string text;
};

using AdapterStatusMap = std::map<std::string, AdapterState>;

}  // namespace platform
