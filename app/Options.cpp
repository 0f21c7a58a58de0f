#include "app/Options.h"

#include <charconv>
#include <cmath>

namespace app {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// A point in the run's time: a number of seconds from 0.
bool ParseSeconds(const std::string& name, const std::string& text, std::optional<float>& out, std::string* error) {
    float v = 0.f;
    if (!ParseNumber(text, v) || !std::isfinite(v) || v < 0.f) {
        if (error) *error = name + " takes a number of seconds, not '" + text + "'";
        return false;
    }
    out = v;
    return true;
}

// The autoplay is the only finger of its run.
bool CheckAutoplay(const Options& o, std::string* error) {
    if (o.autoplay && (o.holdFrom || !o.inputScript.empty())) {
        if (error) *error = "--autoplay plays alone; leave out --hold-from and --input-script";
        return false;
    }
    return true;
}

bool CheckHold(const Options& o, std::string* error) {
    if (o.releaseAt && !o.holdFrom) {
        if (error) *error = "--release-at needs --hold-from";
        return false;
    }
    if (o.releaseAt && *o.releaseAt < *o.holdFrom) {
        if (error) *error = "--release-at comes before --hold-from";
        return false;
    }
    return true;
}

}  // namespace

const char* Usage() {
    return "usage: game [--headless] [--seconds N] [--seed S] [--data-dir DIR]\n"
           "            [--hold-from S [--release-at S]] [--input-script FILE]\n"
           "            [--screenshot FILE] [--screenshot-at S] [--quit-at S] [--autoplay]\n"
           "            [--ads-script FILE] [--background-at S] [--foreground-at S]\n"
           "  --headless   run without a window, as fast as the CPU allows\n"
           "  --seconds N  game seconds the headless run covers (default 10)\n"
           "  --seed S     seed of the random source (default 1)\n"
           "  --data-dir D folder of the profile store (default: the user's data folder)\n"
           "  --hold-from S    hold the screen from S seconds of the run\n"
           "  --release-at S   let go at S seconds (after --hold-from)\n"
           "  --input-script F run the input actions of file F (see docs/input.md)\n"
           "  --screenshot F   window: save the frame as PNG file F (at the end unless --screenshot-at)\n"
           "  --screenshot-at S  window: take the screenshot at S seconds\n"
           "  --quit-at S      window: quit at S seconds\n"
           "  --ads-script F   the simulated ads network follows file F (see docs/ads.md)\n"
           "  --background-at S / --foreground-at S  the app leaves / returns at S seconds\n"
           "  --autoplay   play the bus level through the pointer, print each check point,\n"
           "               the arrival and the outcome; a headless run ends there (exit code 0\n"
           "               when won; --seconds defaults to 300)\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string* error) {
    Options o;
    bool secondsGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* name) -> const std::string* {
            if (i + 1 >= args.size()) {
                if (error) *error = std::string(name) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--seconds") {
            secondsGiven = true;
            const std::string* v = value("--seconds");
            if (!v) return std::nullopt;
            if (!ParseNumber(*v, o.seconds) || o.seconds < 0.f) {
                if (error) *error = "--seconds takes a number of seconds, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            const std::string* v = value("--seed");
            if (!v) return std::nullopt;
            if (!ParseNumber(*v, o.seed)) {
                if (error) *error = "--seed takes a whole number, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--data-dir") {
            const std::string* v = value("--data-dir");
            if (!v) return std::nullopt;
            o.dataDir = *v;
        } else if (a == "--hold-from" || a == "--release-at") {
            const std::string* v = value(a.c_str());
            if (!v) return std::nullopt;
            if (!ParseSeconds(a, *v, a == "--hold-from" ? o.holdFrom : o.releaseAt, error)) return std::nullopt;
        } else if (a == "--screenshot-at" || a == "--quit-at") {
            const std::string* v = value(a.c_str());
            if (!v) return std::nullopt;
            if (!ParseSeconds(a, *v, a == "--quit-at" ? o.quitAt : o.screenshotAt, error)) return std::nullopt;
        } else if (a == "--screenshot") {
            const std::string* v = value("--screenshot");
            if (!v) return std::nullopt;
            o.screenshotPath = *v;
        } else if (a == "--background-at" || a == "--foreground-at") {
            const std::string* v = value(a.c_str());
            if (!v) return std::nullopt;
            if (!ParseSeconds(a, *v, a == "--background-at" ? o.backgroundAt : o.foregroundAt, error)) return std::nullopt;
        } else if (a == "--ads-script") {
            const std::string* v = value("--ads-script");
            if (!v) return std::nullopt;
            o.adsScript = *v;
        } else if (a == "--input-script") {
            const std::string* v = value("--input-script");
            if (!v) return std::nullopt;
            o.inputScript = *v;
        } else {
            if (error) *error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    if (!CheckHold(o, error) || !CheckAutoplay(o, error)) return std::nullopt;
    if (o.autoplay && !secondsGiven) o.seconds = OptionDefaults::kAutoplaySeconds;
    if (o.screenshotAt && o.screenshotPath.empty()) o.screenshotPath = "screenshot.png";
    return o;
}

}  // namespace app
