/*
 * Loads the sounds and the mixer that content::RegisterAudio puts into the resources and measures
 * their samples. The fixture registers them before each test and keeps the returned names, which
 * drive the tests over the whole set; its destructor clears the resources, so a test that alters
 * the mixer leaves nothing for the next. Effects and loops have separate name lists because their
 * ends obey different rules: an effect must fade to silence, a loop must run on into its own
 * start.
 */
#include "content/audio/AudioContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/NewSoundManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerSnapshot.h"
#include "platform/core/Resources.h"

namespace {

using platform::AudioClip;

struct Loudness {
    float peak = 0.f, rms = 0.f;
};

// Squares are summed in double so that tens of thousands of small terms lose little precision.
// Samples 0.5 and -0.5 give peak 0.5 and rms 0.5; a clip with no samples gives 0 for both instead
// of a division by zero.
Loudness Measure(const AudioClip& clip) {
    Loudness l;
    double sum = 0;
    for (float s : clip.data()) {
        l.peak = std::max(l.peak, std::fabs(s));
        sum += static_cast<double>(s) * s;
    }
    l.rms = clip.samples() ? static_cast<float>(std::sqrt(sum / clip.samples())) : 0.f;
    return l;
}

std::shared_ptr<AudioClip> Load(const std::string& name) {
    return platform::Resources::Load<AudioClip>(std::string(content::AudioPaths::kClipFolder) + "/" + name);
}

class AudioContentTest : public ::testing::Test {
protected:
    AudioContentTest() : names(content::RegisterAudio()) {}
    ~AudioContentTest() override { platform::Resources::Clear(); }
    std::vector<std::string> names;
};

// The order counts: these names followed by kLoops are compared one by one with what RegisterAudio
// returns, so a new sound goes in at the same place in both.
const char* const kEffects[] = {game::SoundNames::unlocked,         game::SoundNames::money_explode,
                                game::SoundNames::cut_ticket,       game::SoundNames::checkIn,
                                game::SoundNames::balloonpump_push, game::SoundNames::win,
                                game::SoundNames::car_hit,          game::SoundNames::crash_car,
                                content::AudioPaths::kMoneyGetIn,   content::AudioPaths::kMoneyGiveOut};
const char* const kLoops[] = {"bus_music", "park_music", "crowd"};

TEST_F(AudioContentTest, EverySoundTheGamePlaysIsThere) {
    std::vector<std::string> expected(std::begin(kEffects), std::end(kEffects));
    expected.insert(expected.end(), std::begin(kLoops), std::end(kLoops));
    EXPECT_EQ(names, expected);
    for (const std::string& name : names) {
        auto clip = Load(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->name(), name);
        EXPECT_EQ(clip->frequency(), 44100);
        EXPECT_EQ(clip->channels(), 1);
    }
}

TEST_F(AudioContentTest, ClipsAreAudibleAndWithinRange) {
    for (const std::string& name : names) {
        Loudness l = Measure(*Load(name));
        EXPECT_LE(l.peak, 1.f) << name;
        EXPECT_GT(l.peak, 0.3f) << name;
        EXPECT_GT(l.rms, 0.02f) << name << " is nearly silent";
        // std::max(peak, NaN) keeps peak, since the comparison is false, so a NaN sample would
        // slip past both peak checks. This loop looks at the samples themselves.
        for (float s : Load(name)->data()) ASSERT_TRUE(std::isfinite(s)) << name;
    }
}

TEST_F(AudioContentTest, EffectsAreShortAndEndQuietly) {
    for (const char* name : kEffects) {
        auto clip = Load(name);
        EXPECT_GT(clip->length(), 0.05f) << name;
        EXPECT_LT(clip->length(), 2.f) << name;
        // Playback drops to zero after the last sample, so what is left there is heard as a jump.
        // The start has a looser limit, 0.05 against 0.001.
        EXPECT_LT(std::fabs(clip->data().back()), 1e-3f) << name << " would click at its end";
        EXPECT_LT(std::fabs(clip->data().front()), 0.05f) << name << " would click at its start";
    }
}

TEST_F(AudioContentTest, LoopsJoinWithoutASeam) {
    for (const char* name : kLoops) {
        const std::vector<float>& s = Load(name)->data();
        ASSERT_GE(Load(name)->length(), 4.f) << name;
        // The wrap from the last sample to the first is one more step of the wave, so it may be no
        // larger than the largest step inside the clip. With a largest step of 0.02, ends of 0.01
        // and 0.0 pass, while 0.05 and 0.0 do not.
        float largestStep = 0.f;
        for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
        EXPECT_LE(std::fabs(s.front() - s.back()), largestStep) << name << " clicks where it wraps";
    }
}

TEST_F(AudioContentTest, ClipsAreMadeOnceAndTheMixerFresh) {
    auto clip = Load("win");
    auto mixer = platform::Resources::Load<platform::AudioMixer>(content::AudioPaths::kMixer);
    ASSERT_TRUE(mixer);
    // Marks the first mixer, so that a volume of 0 after the second registration can only come
    // from a new one.
    mixer->SetFloat("volume", -80.f);
    content::RegisterAudio();
    EXPECT_EQ(Load("win"), clip);
    auto again = platform::Resources::Load<platform::AudioMixer>(content::AudioPaths::kMixer);
    // Starts away from the expected 0, so the value must have been written by GetFloat.
    float db = 1.f;
    ASSERT_TRUE(again->GetFloat("volume", db));
    EXPECT_FLOAT_EQ(db, 0.f);
}

TEST_F(AudioContentTest, TheMixerHasTheParkSnapshots) {
    auto mixer = platform::Resources::Load<platform::AudioMixer>(content::AudioPaths::kMixer);
    ASSERT_TRUE(mixer);
    auto normal = mixer->FindSnapshot(content::AudioPaths::kNormalSnapshot);
    auto building = mixer->FindSnapshot(content::AudioPaths::kBuildingSnapshot);
    ASSERT_TRUE(normal && building);
    // A transition of zero seconds takes effect at once, so the gain can be read without running
    // frames. The normal snapshot comes second to show that the lowered gain is brought back to
    // full.
    building->TransitionTo(0.f);
    EXPECT_LT(mixer->OutputGain(), 1.f);
    normal->TransitionTo(0.f);
    EXPECT_FLOAT_EQ(mixer->OutputGain(), 1.f);
}

}  // namespace
