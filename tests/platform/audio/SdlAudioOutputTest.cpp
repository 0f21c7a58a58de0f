/*
 * Runs the SDL output once on SDL's dummy driver and once on a driver name that does not exist.
 * Both tests set the driver through the environment before opening the output, and the helper
 * object restores it on leaving the test. The second test also listens to the log to count
 * warnings.
 */
#include "platform/audio/SdlAudioOutput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioTestScene.h"
#include "platform/core/Log.h"

namespace platform::audio_test {
namespace {

// Chooses SDL's audio driver for one test and puts the old choice back.
class DriverChoice {
public:
    explicit DriverChoice(const char* driver) {
        // Copied into a string before setenv runs, since setenv may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~DriverChoice() {
        // A variable that was unset before is removed again, not left behind as an empty value.
        if (old_) setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
    }

private:
    std::optional<std::string> old_;
};

class Warnings {
public:
    Warnings()
        : id_(Log::AddHook([this](const std::string& text, const std::string&, LogType type) {
              if (type == LogType::Warning) texts.push_back(text);
          })) {}
    ~Warnings() { Log::RemoveHook(id_); }
    // Declared before the hook id, so it exists before the hook can write to it and outlives the
    // hook's removal.
    std::vector<std::string> texts;

private:
    int id_;
};

TEST(SdlAudioOutput, OpensTheSilentDriverAndTakesVoices) {
    DriverChoice dummy("dummy");
    SdlAudioOutput output;
    ASSERT_TRUE(output.Open());
    EXPECT_TRUE(output.isOpen());
    VoiceId a = output.Start({SteadyClip("tone", 0.2f), 1.f, true});
    VoiceId b = output.Start({SteadyClip("tone", 0.2f)});
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    output.SetMasterGain(0.5f);
    output.SetSuspended(true);
    output.SetSuspended(false);
    output.Stop(a);
}

TEST(SdlAudioOutput, NoDeviceMeansNoSoundLoggedOnce) {
    DriverChoice missing("no-such-driver");
    Warnings warnings;
    SdlAudioOutput output;
    EXPECT_FALSE(output.Open());
    EXPECT_FALSE(output.Open());
    EXPECT_FALSE(output.isOpen());
    // Two failed opens leave one warning, so a retry does not fill the log.
    ASSERT_EQ(warnings.texts.size(), 1u);
    EXPECT_NE(warnings.texts[0].find("Sound off"), std::string::npos);
    // Every call still works and does nothing.
    VoiceId v = output.Start({SteadyClip("tone", 0.2f)});
    // Callers still get a non-zero id without a device.
    EXPECT_NE(v, 0u);
    output.SetPaused(v, true);
    output.Seek(v, 0.1f);
    output.Stop(v);
}

}  // namespace
}  // namespace platform::audio_test
