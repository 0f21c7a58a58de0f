/*
 * Follows a sound effect from its name to the audio output. The manager looks the clip up in
 * Resources under its folder and plays it through an audio source, and a recording output notes
 * each play in place of a real device. A log hook collects errors, which lets the tests tell a
 * sound that was skipped on purpose from one that could not be found.
 */
#include "foundation/NewSoundManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/GameUserSettings.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/services/ServiceStack.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/storage/Storage.h"

using namespace game;

namespace {

constexpr float kFrame = 1.f / 60.f;

// The length counts, not the content: 0.6 seconds become 0.6 times the sample rate in equal
// samples, with any fraction dropped.
std::shared_ptr<platform::AudioClip> Clip(const std::string& name, float seconds) {
    return platform::AudioClip::Create(
        name, std::vector<float>(static_cast<size_t>(seconds * platform::AudioFormat::kSampleRate), 0.5f));
}

class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() {
        platform::Storage::Set(std::make_unique<platform::MemoryKeyValueStore>());
        platform::Resources::Register("GameAudios/Audio/cut_ticket", Clip("cut_ticket", 0.3f));
        platform::Resources::Register("GameAudios/Audio/unlocked", Clip("unlocked", 0.6f));
        // The hook captures the fixture, so the destructor has to remove it before the fixture is
        // gone.
        hook = platform::Log::AddHook([this](const std::string& text, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Error) errors.push_back(text);
        });
    }
    ~SoundManagerTest() override {
        platform::Log::RemoveHook(hook);
        platform::Resources::Clear();
        platform::Storage::Set(nullptr);
    }

    std::unique_ptr<platform::ServiceStack> services =
        platform::ServiceStack::Headless({.input = false, .physics = false, .render = false});
    // Both references point into the service stack and must stay below it, because members are
    // initialised in the order they are declared.
    platform::RecordingAudioOutput& output = *services->recording();
    platform::Engine& engine = services->engine();
    std::vector<std::string> errors;
    int hook = 0;
};

TEST_F(SoundManagerTest, PlaysTheNamedClipOnceAtTheVolume) {
    NewSoundManager::Instance()->PlayAudioSFX("cut_ticket", SoundNames::kCutTicketVolume);
    ASSERT_EQ(output.records().size(), 1u);
    const platform::PlayRecord& r = output.records()[0];
    EXPECT_EQ(r.clip, "cut_ticket");
    EXPECT_TRUE(r.oneShot);
    // Written as a number, so a change of the volume constant is noticed here.
    EXPECT_FLOAT_EQ(r.volume, 0.8f);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SoundManagerTest, QuickCallsOverlap) {
    NewSoundManager* sounds = NewSoundManager::Instance();
    sounds->PlayAudioSFX("unlocked", 1.f);
    // A tenth of a second into a clip of 0.6 seconds, the first play is still sounding when the
    // second starts. Neither may be marked as stopped.
    engine.RunFor(0.1f, kFrame);
    sounds->PlayAudioSFX("unlocked", 1.f);
    ASSERT_EQ(output.CountOf("unlocked"), 2);
    for (const auto& r : output.records()) EXPECT_FALSE(r.stopped);
    EXPECT_TRUE(sounds->_sfxAS->isPlaying());
}

TEST_F(SoundManagerTest, UsesItsOwnSourceWhenTheSceneGaveNone) {
    NewSoundManager* sounds = NewSoundManager::Instance();
    ASSERT_TRUE(sounds->_sfxAS);
    // With no source assigned from outside, the manager puts one on its own object.
    EXPECT_EQ(sounds->_sfxAS->gameObject(), sounds->gameObject());
    EXPECT_EQ(sounds->_resourceFolder, "GameAudios/Audio");
}

TEST_F(SoundManagerTest, SilentWhileTheSoundSwitchIsOff) {
    GameUserSettings::Instance()->Voice(false);
    NewSoundManager* sounds = NewSoundManager::Instance();
    sounds->PlayAudioSFX("unlocked", 1.f);
    // Looking this name up would log an error, so the empty error list shows that the switch is
    // checked before the clip is loaded.
    sounds->PlayAudioSFX("no_such_sound", 1.f);
    EXPECT_TRUE(output.records().empty());
    EXPECT_TRUE(errors.empty()) << "nothing is even loaded while the switch is off";

    // The same manager must obey at once, so the switch is read on each call and not kept from its
    // creation.
    GameUserSettings::Instance()->Voice(true);
    sounds->PlayAudioSFX("unlocked", 1.f);
    EXPECT_EQ(output.CountOf("unlocked"), 1);
}

TEST_F(SoundManagerTest, AMissingSoundIsLoggedOnEveryCallUntilItExists) {
    NewSoundManager* sounds = NewSoundManager::Instance();
    // A miss is not remembered: the second call searches and logs again, and the clip registered
    // later is found without any reset.
    sounds->PlayAudioSFX("crash_car", 1.f);
    sounds->PlayAudioSFX("crash_car", 1.f);
    EXPECT_EQ(errors, (std::vector<std::string>{"GameAudios/Audio/crash_car not exist",
                                                "GameAudios/Audio/crash_car not exist"}));
    EXPECT_TRUE(output.records().empty());

    platform::Resources::Register("GameAudios/Audio/crash_car", Clip("crash_car", 0.5f));
    sounds->PlayAudioSFX("crash_car", 1.f);
    EXPECT_EQ(output.CountOf("crash_car"), 1);
}

TEST_F(SoundManagerTest, ASourceThatDiedWithItsSceneSkipsTheSound) {
    NewSoundManager* sounds = NewSoundManager::Instance();
    auto* sceneSource = platform::GameObject::Create("Speaker")->AddComponent<platform::AudioSource>();
    // Takes the place of the manager's own source. Once it is destroyed, the manager neither
    // returns to another source nor reports an error; the sound is dropped.
    sounds->_sfxAS = sceneSource;
    platform::Destroy(sceneSource->gameObject());
    engine.Frame(kFrame);
    sounds->PlayAudioSFX("unlocked", 1.f);
    EXPECT_TRUE(output.records().empty());
    EXPECT_TRUE(errors.empty());
}

}  // namespace
