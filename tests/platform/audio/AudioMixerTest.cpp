/*
 * Tests a mixer whose named levels are kept in decibels, add up, and become one linear gain.
 * Levels can be set from code or moved by snapshots over time, and a level set from code stays out
 * of the snapshots' reach until it is cleared. Transitions advance with the engine's frames, and
 * the audio system passes the resulting gain to the output.
 */
#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioMixerSnapshot.h"
#include "platform/audio/AudioTestScene.h"

namespace platform::audio_test {
namespace {

constexpr float kFrame = 1.f / 60.f;

TEST(AudioMixer, VolumeIsExposedInDecibels) {
    auto mixer = AudioMixer::Create("Main");
    // Starts at a value other than the expected 0, so the check fails if GetFloat leaves it
    // untouched.
    float db = 1.f;
    ASSERT_TRUE(mixer->GetFloat("volume", db));
    EXPECT_FLOAT_EQ(db, 0.f);
    EXPECT_TRUE(mixer->SetFloat("volume", -80.f));
    ASSERT_TRUE(mixer->GetFloat("volume", db));
    EXPECT_FLOAT_EQ(db, -80.f);
    EXPECT_FALSE(mixer->SetFloat("Volume", 0.f)) << "names are exact";
    EXPECT_FALSE(mixer->GetFloat("pitch", db));
}

TEST(AudioMixer, GainFollowsTheSumOfLevels) {
    struct Case {
        float volumeDb, otherDb, gain;
    };
    // The levels are summed before conversion with 10^(dB / 20): -3.0103 twice is -6.0206, which
    // is 0.5. A sum of -80 or less counts as silence, so -40 and -40 give 0.
    const Case cases[] = {
        {0.f, 0.f, 1.f}, {-6.0206f, 0.f, 0.5f}, {-3.0103f, -3.0103f, 0.5f}, {-20.f, 0.f, 0.1f},
        {-80.f, 0.f, 0.f}, {-100.f, 0.f, 0.f}, {-40.f, -40.f, 0.f},
    };
    for (const Case& c : cases) {
        auto mixer = AudioMixer::Create("Main");
        mixer->ExposeParameter("music", c.otherDb);
        mixer->SetFloat("volume", c.volumeDb);
        EXPECT_NEAR(mixer->OutputGain(), c.gain, 1e-4f) << c.volumeDb << " + " << c.otherDb;
    }
}

class AudioMixerSnapshotTest : public ::testing::Test {
protected:
    AudioMixerSnapshotTest() {
        normal = mixer->AddSnapshot("Normal", {{"ambience", 0.f}});
        // Only this snapshot names "volume", so the tests can tell a level held by code from one
        // the snapshot moves.
        building = mixer->AddSnapshot("Building", {{"ambience", -8.f}, {"volume", -20.f}});
    }
    AudioTestScene scene;
    std::shared_ptr<AudioMixer> mixer = AudioMixer::Create("Main");
    std::shared_ptr<AudioMixerSnapshot> normal, building;
};

TEST_F(AudioMixerSnapshotTest, TransitionMovesLinearlyOnTheEngineClock) {
    mixer->SetFloat("volume", 0.f);  // the sound switch owns it
    building->TransitionTo(2.f);
    scene.engine.RunFor(1.f, kFrame);
    // Half of the 2 s has passed, so the level is half way from 0 to -8.
    EXPECT_NEAR(mixer->LevelOf("ambience"), -4.f, 0.05f);
    scene.engine.RunFor(1.5f, kFrame);
    // 2.5 s have run for a 2 s transition: the level stops at its target and does not overshoot.
    EXPECT_FLOAT_EQ(mixer->LevelOf("ambience"), -8.f);
    EXPECT_FLOAT_EQ(mixer->LevelOf("volume"), 0.f) << "a level set from code is not the snapshot's";
}

TEST_F(AudioMixerSnapshotTest, ANewTransitionStartsWhereTheLevelsStand) {
    building->TransitionTo(2.f);
    scene.engine.RunFor(1.f, kFrame);
    normal->TransitionTo(1.f);
    EXPECT_NEAR(mixer->LevelOf("ambience"), -4.f, 0.05f);
    // The new transition goes from -4 to 0 in 1 s, so half way is -2. Starting from the old target
    // of -8 would give -4.
    scene.engine.RunFor(0.5f, kFrame);
    EXPECT_NEAR(mixer->LevelOf("ambience"), -2.f, 0.05f);
    // A length of zero applies the levels at once, without a frame.
    normal->TransitionTo(0.f);
    EXPECT_FLOAT_EQ(mixer->LevelOf("ambience"), 0.f);
}

TEST_F(AudioMixerSnapshotTest, ClearFloatHandsALevelBackToSnapshots) {
    mixer->SetFloat("volume", -3.f);
    building->TransitionTo(0.f);
    EXPECT_FLOAT_EQ(mixer->LevelOf("volume"), -3.f);
    EXPECT_TRUE(mixer->ClearFloat("volume"));
    // The transition is run again because the first one had to leave "volume" alone; now that it
    // is cleared, it takes the snapshot's -20.
    building->TransitionTo(0.f);
    EXPECT_FLOAT_EQ(mixer->LevelOf("volume"), -20.f);
    EXPECT_EQ(mixer->FindSnapshot("Building"), building);
    EXPECT_EQ(building->audioMixer(), mixer);
}

TEST_F(AudioMixerSnapshotTest, TheSystemPushesTheMixerGainEveryFrame) {
    scene.system.SetMixer(mixer);
    mixer->SetFloat("volume", -80.f);
    scene.engine.Frame(kFrame);
    EXPECT_FLOAT_EQ(scene.output.masterGain(), 0.f);
    mixer->SetFloat("volume", -6.0206f);
    building->TransitionTo(1.f);
    scene.engine.RunFor(1.1f, kFrame);
    // Summed decibels are multiplied gains: 0.5 for the volume and about 0.398 for -8 dB give
    // about 0.199. The snapshot's own -20 for "volume" plays no part, as code has set that level.
    EXPECT_NEAR(scene.output.masterGain(), 0.5f * AudioMixer::DecibelToGain(-8.f), 1e-4f);
}

}  // namespace
}  // namespace platform::audio_test
