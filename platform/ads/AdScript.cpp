/*
 * Reads the text that steers the simulated ads, where a line names a format, a key and a value.
 * Parse works on a copy of the base script, finds the formats through FormatsNamed and lets Apply
 * convert and store the value in each. The first bad line ends the parse with no script at all, so
 * a helper that fails may leave a half-checked value in the copy.
 */
#include "platform/ads/AdScript.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

namespace platform {

// These names serve both the network's log lines and the format words in scripts, so changing one
// changes the script syntax.
const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::AppOpen: return "app_open";
    }
    return "";
}

const char* AppStateName(AppState state) { return state == AppState::Background ? "Background" : "Foreground"; }
const char* AdapterStateName(AdapterState state) { return state == AdapterState::Ready ? "Ready" : "NotReady"; }

AdScript AdScript::TestAds(float closeAfter) {
    AdScript script;
    // Banners are left out, since only full-screen shows read this value; a negative one means no
    // automatic close.
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) script[f].autoCloseAfter = closeAfter;
    return script;
}

namespace {

struct ScriptLimits {
    static constexpr float kMaxSeconds = 86400.f;
};

// The whole word must be a number: 2.5 passes, 2.5s does not, and neither do inf or nan. Values
// down to -1 get through for auto_close_after; keys that need 0 or more check that themselves in
// Apply. out changes only on success.
bool ParseFloat(const std::string& s, float& out) {
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size() || !std::isfinite(v)) return false;
    if (v > ScriptLimits::kMaxSeconds || v < -1.f) return false;
    out = v;
    return true;
}

bool ParseInt(const std::string& s, int64_t& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && end == s.data() + s.size();
}

bool ParseBool(const std::string& s, bool& out) {
    // The comma operator stores the value and then returns true: the result tells whether the word
    // was understood, not what it said.
    if (s == "true" || s == "1") return out = true, true;
    if (s == "false" || s == "0") return out = false, true;
    return false;
}

bool Apply(FormatScript& f, const std::string& key, const std::string& value) {
    if (key == "fill") {
        if (value == "fill") f.fill = AdFill::Fill;
        else if (value == "no_fill") f.fill = AdFill::NoFill;
        else if (value == "error") f.fill = AdFill::Error;
        else return false;
        return true;
    }
    if (key == "latency") return ParseFloat(value, f.latency) && f.latency >= 0;
    if (key == "show_fails") return ParseBool(value, f.showFails);
    if (key == "expires_after") return ParseFloat(value, f.expiresAfter) && f.expiresAfter >= 0;
    if (key == "paid_micros") return ParseInt(value, f.paidMicros);
    if (key == "currency") return f.currency = value, !value.empty();
    if (key == "reward") {
        if (value == "before_close") f.reward = RewardTiming::BeforeClose;
        else if (value == "after_close") f.reward = RewardTiming::AfterClose;
        else if (value == "never") f.reward = RewardTiming::Never;
        else return false;
        return true;
    }
    if (key == "duplicate_reward") return ParseBool(value, f.duplicateReward);
    if (key == "auto_close_after") return ParseFloat(value, f.autoCloseAfter);
    if (key == "refresh_every") return ParseFloat(value, f.refreshEvery) && f.refreshEvery >= 0;
    return false;
}

std::vector<AdFormat> FormatsNamed(const std::string& name) {
    if (name == "all") return {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen};
    for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) {
        if (name == AdFormatName(f)) return {f};
    }
    return {};
}

}  // namespace

std::optional<AdScript> AdScript::Parse(const std::string& text, std::string* error, const AdScript& base) {
    AdScript script = base;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // The comment is cut first, so "rewarded fill no_fill # test" leaves three words; an error
        // message then shows the line without it.
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::string format, key, value, extra;
        if (!(words >> format)) continue;  // blank or comment
        // Exactly three words are needed; a fourth makes the line an error.
        bool ok = static_cast<bool>(words >> key >> value) && !(words >> extra);
        std::vector<AdFormat> targets = FormatsNamed(format);
        // "network" is not a format, so targets is empty for it and a network line with a
        // different key fails in the other branch.
        if (ok && format == "network" && key == "init_latency") {
            ok = ParseFloat(value, script.initLatency) && script.initLatency >= 0;
        } else {
            ok = ok && !targets.empty();
            for (AdFormat f : targets) ok = ok && Apply(script[f], key, value);
        }
        if (!ok) {
            if (error) *error = "ads script line " + std::to_string(number) + ": " + line;
            return std::nullopt;
        }
    }
    return script;
}

}  // namespace platform
