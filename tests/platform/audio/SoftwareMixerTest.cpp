/*
 * Drives the software mixer directly, without an engine or a device, and checks the samples it
 * writes. The tests start voices under ids they choose, mix a few frames at a time and compare the
 * result with sums worked out by hand. Since each mix moves the playing voices on, the order and
 * length of the mix calls matter.
 */
#include "platform/audio/SoftwareMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/audio/AudioTestScene.h"

namespace platform::audio_test {
namespace {

// A clip whose samples count up, so a position can be read off the output.
std::shared_ptr<AudioClip> Ramp(int frames) {
    std::vector<float> s(frames);
    for (int i = 0; i < frames; ++i) s[i] = 0.01f * static_cast<float>(i + 1);
    return AudioClip::Create("ramp", std::move(s));
}

std::vector<float> Mix(SoftwareMixer& mixer, int frames) {
    // Prefilled with a value no test expects, so a mixer that skipped samples or added to the old
    // contents would show up.
    std::vector<float> out(frames, 99.f);
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(SoftwareAudioMixer, SumsVoicesAtTheirVolumesAndTheMasterGain) {
    SoftwareMixer mixer;
    mixer.Start(1, {SteadyClip("a", 0.1f, 0.4f), 0.5f});
    mixer.Start(2, {SteadyClip("b", 0.1f, 0.2f), 1.f});
    mixer.SetMasterGain(0.5f);
    for (float s : Mix(mixer, 64)) EXPECT_FLOAT_EQ(s, (0.4f * 0.5f + 0.2f) * 0.5f);
}

TEST(SoftwareAudioMixer, OneShotsEndAndLoopsWrap) {
    SoftwareMixer mixer;
    mixer.Start(1, {Ramp(4)});
    mixer.Start(2, {Ramp(3), 1.f, true});
    std::vector<float> out = Mix(mixer, 8);
    // The one-shot gives 0.01 to 0.04 and stops; the loop repeats 0.01, 0.02, 0.03. The fourth
    // frame is thus 0.04 + 0.01 = 0.05, and the fifth is the loop's 0.02 alone.
    const std::vector<float> expected = {0.02f, 0.04f, 0.06f, 0.05f, 0.02f, 0.03f, 0.01f, 0.02f};
    for (size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], expected[i], 1e-6f) << i;
    EXPECT_EQ(mixer.voiceCount(), 1);
}

TEST(SoftwareAudioMixer, PauseSilencesAndKeepsThePosition) {
    SoftwareMixer mixer;
    mixer.Start(7, {Ramp(10)});
    Mix(mixer, 2);
    mixer.SetPaused(7, true);
    for (float s : Mix(mixer, 4)) EXPECT_FLOAT_EQ(s, 0.f);
    mixer.SetPaused(7, false);
    // Two samples were played before the pause, so the third one comes next; the four silent
    // frames did not count.
    EXPECT_NEAR(Mix(mixer, 1)[0], 0.03f, 1e-6f);
    mixer.Stop(7);
    EXPECT_EQ(mixer.voiceCount(), 0);
}

TEST(SoftwareAudioMixer, SeekAndLimit) {
    // Quiet first half second, louder second half.
    std::vector<float> halves(AudioFormat::kSampleRate, 0.1f);
    std::fill(halves.begin() + AudioFormat::kSampleRate / 2, halves.end(), 0.3f);
    SoftwareMixer mixer;
    mixer.Start(1, {AudioClip::Create("halves", halves), 1.f, false, false, 0.5f});
    EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.3f) << "starts half a second in";
    mixer.Seek(1, 0.f);
    EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.1f);
    mixer.Stop(1);

    mixer.Start(2, {SteadyClip("loud", 0.1f, 0.9f)});
    mixer.Start(3, {SteadyClip("loud", 0.1f, 0.9f)});
    // The plain sum would be 0.9 + 0.9 = 1.8.
    EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 1.f) << "held to the limit";
    // A negative volume is not raised to zero but flips the voice: 0.9 - 0.9 = 0. Ignoring voice 3
    // would leave 0.9.
    mixer.SetVolume(3, -1.f);
    EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.f);
}

}  // namespace
}  // namespace platform::audio_test
