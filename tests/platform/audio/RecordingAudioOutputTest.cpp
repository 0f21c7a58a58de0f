/*
 * Checks which voice starts the recording output writes to the log when one clip is started again
 * and again. A helper plays a list of timed starts on a fresh scene and gathers the sound lines
 * through a log hook. The table test then compares those lines with the ones expected for each
 * list.
 */
#include "platform/audio/RecordingAudioOutput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/audio/AudioTestScene.h"

namespace platform::audio_test {
namespace {

constexpr float kFrame = 1.f / 60.f;

// The listed lines of a run where voices start at the given engine times.
std::vector<std::string> ListedStarts(const std::vector<std::pair<double, const char*>>& starts) {
    AudioTestScene scene;
    scene.output.SetLogPlays(true);
    std::vector<std::string> lines;
    int hook = Log::AddHook([&](const std::string& text, const std::string&, LogType) {
        if (text.rfind("sound ", 0) == 0) lines.push_back(text);
    });
    // Frames run until the clock reaches the wanted time; the small tolerance keeps rounding in
    // the summed frame times from costing an extra frame.
    for (const auto& [at, name] : starts) {
        while (scene.engine.clock.unscaledTime + 1e-9 < at) scene.engine.Frame(kFrame);
        scene.output.Start({SteadyClip(name, 0.2f), 1.f, false, true, 0.f});
    }
    // The hook writes to a local vector by reference, so it has to go before the function returns.
    Log::RemoveHook(hook);
    EXPECT_EQ(scene.output.records().size(), starts.size()) << "every start is recorded, listed or not";
    return lines;
}

TEST(RecordingAudioOutputLog, ABurstOfOneClipIsOneLine) {
    struct Case {
        const char* what;
        std::vector<std::pair<double, const char*>> starts;
        std::vector<std::string> lineStarts;
    };
    // In the last case the start 0.5 s after the listed one is dropped, while the one 1.5 s after
    // it gets its own line.
    const Case cases[] = {
        {"a crowd boarding", {{1.0, "checkIn"}, {1.05, "checkIn"}, {1.1, "checkIn"}, {1.5, "checkIn"}},
         {"sound checkIn at 1.00 s"}},
        {"other clips in between are listed",
         {{1.0, "checkIn"}, {1.1, "win"}, {1.2, "checkIn"}},
         {"sound checkIn at 1.00 s", "sound win at 1.10 s"}},
        {"a start after the window is listed again",
         {{1.0, "checkIn"}, {1.5, "checkIn"}, {2.5, "checkIn"}},
         {"sound checkIn at 1.00 s", "sound checkIn at 2.50 s"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = ListedStarts(c.starts);
        ASSERT_EQ(lines.size(), c.lineStarts.size()) << c.what;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].rfind(c.lineStarts[i], 0), 0u) << c.what << ": " << lines[i];
        }
    }
}

}  // namespace
}  // namespace platform::audio_test
