/*
 * Turns the command line into an Options value, or into one error text. ParseOptions walks the
 * arguments once and checks each value as it is read; rules that join several options are checked
 * after the walk, so the order in which options are typed does not matter to them. Defaults that
 * depend on other options are filled in last. ResolvePaths is a separate step for the caller, to
 * be run on the finished result because it also covers the default screenshot name. The error
 * pointer may be null throughout, in which case a failure shows only in the return value.
 */
#include "app/Options.h"

#include <cstdlib>

#include <charconv>
#include <cmath>
#include <string>

namespace app {
namespace {

// Succeeds only when the whole text is one number that fits T. from_chars skips no leading spaces,
// takes no plus sign and ignores the locale, so " 5", "+5" and the empty text fail. For "12abc" it
// stops at the "a", so ptr differs from end and the result is false, yet out already holds 12:
// callers must not use out after a failure.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// A point in the run's time, seconds from 0. NaN, infinities and absurd spans are refused: a run must end, and at a known frame.
bool ParseSeconds(const std::string& name, const std::string& text, float& out, std::string* error) {
    float v = 0.f;
    // from_chars reads "nan" and "inf" as numbers. NaN makes both range comparisons false, so
    // without isfinite it would pass.
    if (!ParseNumber(text, v) || !std::isfinite(v) || v < 0.f || v > OptionDefaults::kMaxSeconds) {
        if (error) {
            *error = name + " takes a number of seconds from 0 to " +
                     std::to_string(static_cast<int>(OptionDefaults::kMaxSeconds)) + ", not '" + text + "'";
        }
        return false;
    }
    out = v;
    return true;
}

// The form for options that may be absent. The local float selects the overload above, and out is
// set only after success, so a refused text never makes the option look given.
bool ParseSeconds(const std::string& name, const std::string& text, std::optional<float>& out, std::string* error) {
    float v = 0.f;
    if (!ParseSeconds(name, text, v, error)) return false;
    out = v;
    return true;
}


// "WIDTH x HEIGHT" in pixels, as "540x960".
bool ParseWindowSize(const std::string& text, Options& o, std::string* error) {
    const size_t x = text.find('x');
    int w = 0, h = 0;
    // The && chain stops at the first failure, so a text without an "x" never reaches the substr
    // calls. "540x960" splits into 540 and 960; "540x960x2" fails because the second part,
    // "960x2", is not wholly a number, and "x960" fails on its empty first part.
    const bool ok = x != std::string::npos && ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) &&
                    w >= OptionDefaults::kMinWindowSide && h >= OptionDefaults::kMinWindowSide &&
                    w <= OptionDefaults::kMaxWindowSide && h <= OptionDefaults::kMaxWindowSide;
    if (!ok) {
        if (error) {
            *error = "--window-size takes WIDTHxHEIGHT, each " + std::to_string(OptionDefaults::kMinWindowSide) + " to " +
                     std::to_string(OptionDefaults::kMaxWindowSide) + " pixels, not '" + text + "'";
        }
        return false;
    }
    // Both sides are stored together, after both have passed, so a refused size leaves the options
    // as they were.
    o.windowWidth = w;
    o.windowHeight = h;
    return true;
}

// The autoplay is the only finger of its run.
bool CheckAutoplay(const Options& o, std::string* error) {
    if (o.autoplay && (o.holdFrom || !o.inputScript.empty())) {
        if (error) *error = "--autoplay plays alone; leave out --hold-from and --input-script";
        return false;
    }
    if (o.reckless && !o.autoplay) {
        if (error) *error = "--reckless drives the autoplay; give --autoplay too";
        return false;
    }
    return true;
}

// The first test must stay first: it guarantees that holdFrom has a value when the second one
// dereferences it. Equal times pass, so a hold from 3 to 3 is accepted.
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

// A headless run has no picture to save and ends after --seconds; these
// flags would be ignored there, so they are refused instead.
bool CheckWindowOnly(const Options& o, std::string* error) {
    if (!o.headless) return true;
    const std::string flag = WindowOnlyFlag(o);
    if (flag.empty()) return true;
    if (error) *error = flag + " needs the window, and this run is headless; " + kNoScreenAdvice;
    return false;
}

}  // namespace

// The text is one literal and takes nothing from OptionDefaults or Options, so a new option or a
// changed default has to be written here by hand as well.
const char* Usage() {
    return "usage: game [--headless] [--seconds N] [--seed S] [--data-dir DIR]\n"
           "            [--hold-from S [--release-at S]] [--input-script FILE]\n"
           "            [--screenshot FILE] [--screenshot-at S] [--quit-at S] [--autoplay]\n"
           "            [--screenshot-on TEXT FILE]...\n"
           "            [--window-size WxH]\n"
           "            [--ads-script FILE] [--background-at S] [--foreground-at S]\n"
           "            [--local-time EPOCH_SECONDS] [--cheats] [--debug-type N]\n"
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
           "  --screenshot-on TEXT F  window: save PNG file F a moment after the first log line\n"
           "               containing TEXT (may repeat); the run fails if one is never taken\n"
           "  --window-size WxH  window: open at W x H pixels (default 540x960)\n"
           "  --ads-script F   the simulated ads network follows file F (see docs/ads.md)\n"
           "  --background-at S / --foreground-at S  the app leaves / returns at S seconds\n"
           "  --local-time T   the device clock reads T seconds since 1970 (default: the real clock)\n"
           "  --autoplay   play the bus level through the pointer, print each check point,\n"
           "               the arrival and the outcome; a headless run ends there (exit code 0\n"
           "               when won; --seconds defaults to 300)\n"
           "  --reckless   with --autoplay: never brake for an obstacle (hits, crashes, revive offers)\n"
           "  --level N    play level N (1 or more) instead of the profile's own\n"
           "  --levels N   with --autoplay: N levels in a row, each with its park visit\n"
           "               (the win panel, the gate, the piles, the exit); --seconds then\n"
           "               defaults to 300 per level\n"
           "  --cheats     the developer page shows its frame rate and cheat buttons\n"
           "               (+5000, next and previous level, restart); P saves a picture\n"
           "               of the camera in DATA_DIR/Screenshots/\n"
           "  --debug-type N  a logged error: 0 nothing (default), 1 shows its text on the\n"
           "               developer page, 2 restarts the game\n";
}

// Stops at the first bad argument and returns none, so a partly filled Options never leaves this
// function. An option given twice keeps its last value, except --screenshot-on, which collects.
// --help only sets a flag: the arguments after it are still parsed and can still fail.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string* error) {
    Options o;
    bool secondsGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Hands out the next argument and moves i onto it, so the loop's own ++i then steps past
        // the value. The reference a stays bound to the option's name, which is why branches
        // shared by two options can still compare it after this call. The pointer refers into args
        // and stays good while args is unchanged.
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
        } else if (a == "--cheats") {
            o.cheats = true;
        } else if (a == "--debug-type") {
            const std::string* v = value("--debug-type");
            if (!v) return std::nullopt;
            if (!ParseNumber(*v, o.debugType) || o.debugType < 0 || o.debugType > OptionDefaults::kMaxDebugType) {
                if (error) *error = "--debug-type takes 0, 1 or 2, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--reckless") {
            o.reckless = true;
        } else if (a == "--level") {
            const std::string* v = value("--level");
            if (!v) return std::nullopt;
            char* end = nullptr;
            long n = std::strtol(v->c_str(), &end, 10);
            // Refuses a text with no digits (end has not moved), one with something after the
            // number, and values outside 1 to 100000. A number too big for long comes back as the
            // largest long, which the upper limit also catches, and the limit keeps the cast to
            // int exact.
            if (end == v->c_str() || *end != '\0' || n < 1 || n > 100000) {
                if (error) *error = "--level needs a whole number from 1";
                return std::nullopt;
            }
            o.level = static_cast<int>(n);
        } else if (a == "--seconds") {
            // Remembers that the option was typed, because the value cannot tell: --autoplay
            // --seconds 10 must keep its 10 although that equals the plain default.
            secondsGiven = true;
            const std::string* v = value("--seconds");
            if (!v) return std::nullopt;
            if (!ParseSeconds("--seconds", *v, o.seconds, error)) return std::nullopt;
        } else if (a == "--seed") {
            const std::string* v = value("--seed");
            if (!v) return std::nullopt;
            // The seed is unsigned, and from_chars takes no minus sign for such a type, so "-1" is
            // refused and does not wrap to a huge seed.
            if (!ParseNumber(*v, o.seed)) {
                if (error) *error = "--seed takes a whole number, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--levels") {
            const std::string* v = value("--levels");
            if (!v) return std::nullopt;
            if (!ParseNumber(*v, o.levels) || o.levels < 1 || o.levels > OptionDefaults::kMaxLevels) {
                if (error) *error = "--levels takes a whole number from 1 to 1000, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--data-dir") {
            const std::string* v = value("--data-dir");
            if (!v) return std::nullopt;
            o.dataDir = *v;
        } else if (a == "--hold-from" || a == "--release-at") {
            const std::string* v = value(a.c_str());
            if (!v) return std::nullopt;
            // Both arms are optionals of the same type, so the conditional yields the chosen field
            // itself and ParseSeconds writes straight into it.
            if (!ParseSeconds(a, *v, a == "--hold-from" ? o.holdFrom : o.releaseAt, error)) return std::nullopt;
        } else if (a == "--screenshot-at" || a == "--quit-at") {
            const std::string* v = value(a.c_str());
            if (!v) return std::nullopt;
            if (!ParseSeconds(a, *v, a == "--quit-at" ? o.quitAt : o.screenshotAt, error)) return std::nullopt;
        } else if (a == "--screenshot") {
            const std::string* v = value("--screenshot");
            if (!v) return std::nullopt;
            o.screenshotPath = *v;
        } else if (a == "--screenshot-on") {
            const std::string* text = value("--screenshot-on");
            if (!text) return std::nullopt;
            // A second call takes a second argument: the text comes first, then the file. When
            // either is missing the message names the same option.
            const std::string* file = value("--screenshot-on");
            if (!file) return std::nullopt;
            if (text->empty() || file->empty()) {
                if (error) *error = "--screenshot-on takes a text and a file, neither empty";
                return std::nullopt;
            }
            o.eventShots.push_back({*text, *file});
        } else if (a == "--window-size") {
            const std::string* v = value("--window-size");
            if (!v || !ParseWindowSize(*v, o, error)) return std::nullopt;
        } else if (a == "--background-at" || a == "--foreground-at") {
            const std::string* v = value(a.c_str());
            if (!v) return std::nullopt;
            if (!ParseSeconds(a, *v, a == "--background-at" ? o.backgroundAt : o.foregroundAt, error)) return std::nullopt;
        } else if (a == "--local-time") {
            const std::string* v = value("--local-time");
            if (!v) return std::nullopt;
            // Parsed into a plain integer first, because from_chars cannot fill an optional. Zero
            // is accepted and differs from no value: it sets the clock to the start of 1970, while
            // none leaves the real clock.
            int64_t t = 0;
            if (!ParseNumber(*v, t) || t < 0) {
                if (error) *error = "--local-time takes whole seconds since 1970, not '" + *v + "'";
                return std::nullopt;
            }
            o.localTime = t;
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
    // Runs before the default screenshot name is filled in below. With that name already set, a
    // headless run given just --screenshot-at would be told about --screenshot, which the user
    // never typed.
    if (!CheckHold(o, error) || !CheckAutoplay(o, error) || !CheckWindowOnly(o, error)) return std::nullopt;
    // Zero can only mean that the option was not given, as the parser refuses values below 1.
    if (o.levels > 0 && !o.autoplay) {
        if (error) *error = "--levels goes with --autoplay";
        return std::nullopt;
    }
    if (o.autoplay && !secondsGiven) {
        // With --levels 3 the run gets 900 seconds; without --levels it gets 300 for its single
        // level.
        o.seconds = OptionDefaults::kAutoplaySeconds * static_cast<float>(o.levels > 0 ? o.levels : 1);
    }
    // A time alone is enough to ask for a picture. A path without a time is left as it is.
    if (o.screenshotAt && o.screenshotPath.empty()) o.screenshotPath = "screenshot.png";
    return o;
}

std::string SecondsText(float seconds) {
    // The shortest text that reads back as the same number: 300, 12.5, 0.1.
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, seconds);
    // to_chars writes no terminating zero, so the string is built from the range up to end.
    return ec == std::errc() ? std::string(text, end) : std::string("?");
}

// CheckWindowOnly puts this name in its message, so the order of the tests decides which flag is
// reported when several are given: --screenshot together with --quit-at yields "--screenshot".
std::string WindowOnlyFlag(const Options& o) {
    if (!o.screenshotPath.empty()) return "--screenshot";
    if (!o.eventShots.empty()) return "--screenshot-on";
    if (o.screenshotAt) return "--screenshot-at";
    if (o.quitAt) return "--quit-at";
    return {};
}

void ResolvePaths(Options& o, const std::filesystem::path& from) {
    // Relative to the folder the user typed the command in, whatever the
    // process's own folder is; the empty "use the default" stays empty.
    auto resolve = [&](std::string& path) {
        // With from as "/tmp/run", the path "a/../b.png" becomes "/tmp/run/b.png". The tidying
        // works on the text alone, so the file need not exist yet. Absolute paths pass through
        // unchanged, so with an absolute from a second call changes nothing.
        if (!path.empty() && std::filesystem::path(path).is_relative()) path = (from / path).lexically_normal().string();
    };
    resolve(o.screenshotPath);
    for (EventShot& shot : o.eventShots) resolve(shot.path);
    resolve(o.dataDir);
    resolve(o.inputScript);
}

}  // namespace app
