/*
 * Tests the playback clock of a ParticleSystem: how long it plays, how it loops, and what hiding
 * its object does. Time advances only through engine.RunFor, scaled by the time scale.
 */
#include "platform/effects/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

constexpr float kFrame = 1.f / 60.f;

class ParticleSystemTest : public ::testing::Test {
protected:
    // Runs after the members are initialised, so the engine already exists when the object is
    // created in it.
    ParticleSystemTest() {
        effect = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
        effect->mainDuration = 1.f;
    }
    Engine engine;
    ParticleSystem* effect = nullptr;
};

TEST_F(ParticleSystemTest, PlaysForItsDurationOnTheScaledClock) {
    EXPECT_FALSE(effect->isPlaying());
    effect->Play();
    EXPECT_TRUE(effect->isPlaying());
    engine.RunFor(0.9f, kFrame);
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_NEAR(effect->time(), 0.9f, 0.02f);
    // Brings the total to 1.05 s, just past the duration of 1 s.
    engine.RunFor(0.15f, kFrame);
    EXPECT_FALSE(effect->isPlaying());

    Time::SetTimeScale(0.5f);
    effect->Play();
    engine.RunFor(1.5f, kFrame);
    EXPECT_TRUE(effect->isPlaying()) << "half speed: 0.75 s of game time";
    // The time scale is set through a static call, so it is put back for the tests that follow.
    Time::SetTimeScale(1.f);
}

TEST_F(ParticleSystemTest, LoopingPlaysUntilStopped) {
    effect->loop = true;
    effect->Play();
    engine.RunFor(2.5f, kFrame);
    EXPECT_TRUE(effect->isPlaying());
    // The time wraps at the duration: 2.5 s into a 1 s loop reads 0.5, within about two frames.
    EXPECT_NEAR(effect->time(), 0.5f, 0.03f);
    effect->Stop();
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_FLOAT_EQ(effect->time(), 0.f);
}

TEST_F(ParticleSystemTest, HidingStopsAndPlayOnEnableStartsAgain) {
    effect->Play();
    effect->gameObject()->SetActive(false);
    EXPECT_FALSE(effect->isPlaying());
    effect->gameObject()->SetActive(true);
    EXPECT_FALSE(effect->isPlaying());
    // The flag acts at the moment of enabling, so the object has to be hidden and shown again
    // after setting it.
    effect->playOnEnable = true;
    effect->gameObject()->SetActive(false);
    effect->gameObject()->SetActive(true);
    EXPECT_TRUE(effect->isPlaying());
}

}  // namespace
}  // namespace platform
