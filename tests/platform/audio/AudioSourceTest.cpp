/*
 * Tests a sound source against an output that keeps a record of the plays it was asked for instead
 * of making sound. A source has one main voice, started by Play and able to pause, seek and loop,
 * and one-shots that run beside it. Tests act on the source, run the engine's clock, and then
 * compare the source's own view (time, isPlaying) with the output's record. The clips last 0.5 s
 * and 4 s, and the run times are chosen around those lengths.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/audio/AudioTestScene.h"

namespace platform::audio_test {
namespace {

constexpr float kFrame = 1.f / 60.f;

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSource* MakeSource(bool active = true) {
        GameObject* go = GameObject::Create("Speaker");
        // Set before the component is added, so a source made inactive is not enabled until the
        // test activates its object.
        go->SetActive(active);
        return go->AddComponent<AudioSource>();
    }
    // The most recent play of any kind. It needs at least one record, because back() on an empty
    // list is undefined.
    const PlayRecord& Last() const { return scene.output.records().back(); }

    AudioTestScene scene;
    std::shared_ptr<AudioClip> shortClip = SteadyClip("chime", 0.5f);
    std::shared_ptr<AudioClip> longClip = SteadyClip("music", 4.f);
};

TEST_F(AudioSourceTest, OneShotVolumeIsSourceVolumeTimesScale) {
    struct Case {
        float sourceVolume, scale, heard;
    };
    const Case cases[] = {{1.f, 1.f, 1.f}, {1.f, 0.8f, 0.8f}, {0.5f, 1.f, 0.5f}, {0.5f, 0.5f, 0.25f}};
    AudioSource* source = MakeSource();
    for (const Case& c : cases) {
        source->SetVolume(c.sourceVolume);
        source->PlayOneShot(shortClip, c.scale);
        EXPECT_TRUE(Last().oneShot);
        EXPECT_FALSE(Last().loop);
        EXPECT_EQ(Last().clip, "chime");
        EXPECT_FLOAT_EQ(Last().volume, c.heard) << c.sourceVolume << " x " << c.scale;
    }
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndByThemselves) {
    AudioSource* source = MakeSource();
    source->PlayOneShot(shortClip);
    scene.engine.RunFor(0.2f, kFrame);
    source->PlayOneShot(shortClip);
    ASSERT_EQ(scene.output.CountOf("chime"), 2);
    EXPECT_FALSE(scene.output.records()[0].stopped) << "the second one-shot must not cut the first";
    EXPECT_TRUE(source->isPlaying());
    // 0.6 s in total: the first one-shot ended at 0.5 s, while the second began at 0.2 s and lasts
    // until 0.7 s.
    scene.engine.RunFor(0.4f, kFrame);  // the first has ended, the second still sounds
    EXPECT_TRUE(source->isPlaying());
    // At 0.8 s both have ended, without any call to Stop.
    scene.engine.RunFor(0.2f, kFrame);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopPlaysPausesAndWraps) {
    AudioSource* source = MakeSource();
    source->clip = longClip;
    source->loop = true;
    source->Play();
    ASSERT_EQ(scene.output.records().size(), 1u);
    EXPECT_TRUE(Last().loop);
    EXPECT_FALSE(Last().oneShot);

    scene.engine.RunFor(1.f, kFrame);
    EXPECT_NEAR(source->time(), 1.f, 0.02f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // The pause is checked on both sides: the source reports silence and the output's voice is
    // held, not stopped.
    EXPECT_TRUE(Last().paused);
    scene.engine.RunFor(2.f, kFrame);
    EXPECT_NEAR(source->time(), 1.f, 0.02f) << "a paused clip holds its time";

    source->UnPause();
    EXPECT_FALSE(Last().paused);
    scene.engine.RunFor(3.5f, kFrame);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 0.03f) << "4.5 s into a 4 s loop";
    EXPECT_EQ(scene.output.records().size(), 1u) << "wrapping needs no new voice";

    source->Stop();
    EXPECT_TRUE(Last().stopped);
    EXPECT_FALSE(source->isPlaying());
    // Unlike Pause, Stop forgets the position.
    EXPECT_FLOAT_EQ(source->time(), 0.f);
}

TEST_F(AudioSourceTest, RewindWhilePausedThenPlayStartsFromTheBeginning) {
    AudioSource* source = MakeSource();
    source->clip = longClip;
    source->loop = true;
    source->Play();
    scene.engine.RunFor(2.f, kFrame);
    source->Pause();
    // Moves the held position from 2 s to 0. The Play that follows must use this new position and
    // not the one at which the voice was paused.
    source->SetTime(0.f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.f, 1e-4f);
    EXPECT_FLOAT_EQ(Last().offset, 0.f);
    scene.engine.RunFor(0.5f, kFrame);
    EXPECT_NEAR(source->time(), 0.5f, 0.02f);
}

TEST_F(AudioSourceTest, PlayRestartsAndAClipWithoutLoopRunsOut) {
    AudioSource* source = MakeSource();
    source->clip = shortClip;
    source->Play();
    scene.engine.RunFor(0.3f, kFrame);
    source->Play();
    ASSERT_EQ(scene.output.records().size(), 2u);
    EXPECT_TRUE(scene.output.records()[0].stopped) << "a restart replaces the running voice";
    EXPECT_NEAR(source->time(), 0.f, 1e-4f);
    // Counted from the restart, 0.6 s is more than the clip's 0.5 s. It ends by itself and the
    // time returns to 0.
    scene.engine.RunFor(0.6f, kFrame);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.f);
}

TEST_F(AudioSourceTest, SeekAndVolumeReachThePlayingVoice) {
    AudioSource* source = MakeSource();
    source->clip = longClip;
    source->Play();
    source->SetTime(2.5f);
    EXPECT_FLOAT_EQ(Last().offset, 2.5f);
    EXPECT_NEAR(source->time(), 2.5f, 1e-4f);
    source->SetVolume(0.25f);
    EXPECT_FLOAT_EQ(Last().volume, 0.25f);
    // Volume is limited to 1 at the top, so 3 is stored as 1.
    source->SetVolume(3.f);
    EXPECT_FLOAT_EQ(source->volume(), 1.f);
}

TEST_F(AudioSourceTest, PlayOnEnablePlaysOnEveryEnablingAndDisablingStops) {
    // Made inactive so that clip, loop and playOnEnable are in place before the first enabling; on
    // an active object that moment would already have passed.
    AudioSource* source = MakeSource(false);
    source->clip = longClip;
    source->loop = true;
    source->playOnEnable = true;
    EXPECT_TRUE(scene.output.records().empty());

    source->gameObject()->SetActive(true);
    ASSERT_EQ(scene.output.records().size(), 1u);
    EXPECT_TRUE(source->isPlaying());
    scene.engine.RunFor(1.f, kFrame);

    source->SetEnabled(false);
    EXPECT_TRUE(Last().stopped);
    EXPECT_FALSE(source->isPlaying());
    source->SetEnabled(true);
    // Enabling again makes a second record: the stopped voice is not resumed, a new one starts.
    ASSERT_EQ(scene.output.records().size(), 2u);
    EXPECT_NEAR(source->time(), 0.f, 1e-4f) << "enabling plays from the start";
}

TEST_F(AudioSourceTest, ADisabledSourcePlaysNothing) {
    std::vector<std::string> warnings;
    // The hook holds a reference to the local list, so it is removed before the test ends. It
    // keeps warnings only, since other log lines would upset the count.
    int hook = Log::AddHook([&](const std::string& text, const std::string&, LogType type) {
        if (type == LogType::Warning) warnings.push_back(text);
    });
    AudioSource* source = MakeSource(false);
    source->PlayOneShot(shortClip);
    source->clip = shortClip;
    source->Play();
    // Activating does not make up for the refused Play. It also leaves the null clip as the only
    // reason for the next call to fail.
    source->gameObject()->SetActive(true);
    source->PlayOneShot(nullptr);
    Log::RemoveHook(hook);
    EXPECT_TRUE(scene.output.records().empty());
    EXPECT_FALSE(source->isPlaying());
    // One warning per refused call: the one-shot and the Play while inactive, then the null clip.
    EXPECT_EQ(warnings.size(), 3u);
}

TEST_F(AudioSourceTest, DestroyingTheObjectStopsItsVoices) {
    AudioSource* source = MakeSource();
    source->clip = longClip;
    source->loop = true;
    source->Play();
    source->PlayOneShot(shortClip);
    Destroy(source->gameObject());
    // The stop is checked after one frame. That is far shorter than either clip, so neither voice
    // can have run out by itself.
    scene.engine.Frame(kFrame);
    for (const PlayRecord& r : scene.output.records()) EXPECT_TRUE(r.stopped) << r.clip;
}

TEST_F(AudioSourceTest, ApplicationPauseHoldsTheSound) {
    AudioSource* source = MakeSource();
    source->clip = longClip;
    source->loop = true;
    source->Play();
    scene.engine.RunFor(1.f, kFrame);
    scene.engine.SetApplicationPaused(true);
    // 30 frames are half a second, which must not be added to the source's time.
    for (int i = 0; i < 30; ++i) scene.engine.Frame(kFrame);  // real time goes on behind the ad
    EXPECT_TRUE(scene.output.suspended());
    EXPECT_TRUE(Last().paused);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(source->time(), 1.f, 0.02f);

    scene.engine.SetApplicationPaused(false);
    scene.engine.RunFor(0.5f, kFrame);
    EXPECT_FALSE(scene.output.suspended());
    EXPECT_FALSE(Last().paused);
    EXPECT_TRUE(source->isPlaying());
    // 1 s before the pause and 0.5 s after it; counting the paused frames would give 2 s.
    EXPECT_NEAR(source->time(), 1.5f, 0.03f);
}

}  // namespace
}  // namespace platform::audio_test
