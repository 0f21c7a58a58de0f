/*
 * Plays particle effects in a small engine and checks where they appear, when they play and when
 * they are freed. The fixture registers two templates, one with a one-second particle system and
 * one with nothing on it, and gathers logged errors through a hook. Tests call the manager, then
 * let engine time pass in fixed steps and look at the objects through handles, which read false
 * once their object is freed. One group covers effects spawned under a parent, with and without a
 * delay; the last tests cover pooled instances.
 */
#include "foundation/NewEffectManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/effects/ParticleSystem.h"

using namespace game;
using platform::GameObject;
using platform::ParticleSystem;
using platform::Vector3;

namespace {

constexpr float kFrame = 1.f / 60.f;
// Serves both as the template's particle length and as the unit of the waits, so checks just
// before and just after the end stay right if it changes.
constexpr float kDuration = 1.f;

// In the first frame at or after a time, destroys its target from a frame
// callback (before routines run) and then looks, late in that same frame,
// whether the watched effect was shown anyway.
class DestroyAt : public platform::Component {
public:
    // The time is absolute engine time in seconds, not a delay, so callers add the current time
    // themselves.
    void Set(GameObject* target, double at, ParticleSystem* watched) {
        target_ = target;
        at_ = at;
        watched_ = watched;
    }
    void OnFrame() override {
        // The same test the engine makes for a routine's wait.
        if (!target_ || platform::Time::timeAsDouble() + 1e-9 < at_) return;
        platform::Destroy(target_.get());
        // An empty target makes the guard above return in later frames, so the destruction and the
        // look that follows happen once.
        target_.Reset();
        lookNow_ = true;
    }
    void OnLateFrame() override {
        if (!lookNow_) return;
        lookNow_ = false;
        looked = true;
        // Either sign counts as shown: a system that plays, or an object that was switched on
        // without playing.
        shown = watched_->isPlaying() || watched_->gameObject()->activeSelf();
    }
    bool looked = false;
    bool shown = false;

private:
    platform::Handle<GameObject> target_;
    ParticleSystem* watched_ = nullptr;  // freed only at the end of the frame it is looked at
    double at_ = 0;
    bool lookNow_ = false;
};

class EffectManagerTest : public ::testing::Test {
protected:
    EffectManagerTest() {
        // A template that sits a little above its parent, like the real ones.
        platform::Resources::RegisterPrefab("GameEffects/Spark", [](GameObject& root) {
            // This height adds to the parent's position and to the offset a test passes, so a
            // spawn that dropped the template's own position would show up as a y that is 1 too
            // low.
            root.transform().SetLocalPosition({0.f, 1.f, 0.f});
            root.AddComponent<ParticleSystem>()->mainDuration = kDuration;
        });
        platform::Resources::RegisterPrefab("GameEffects/Bare", [](GameObject&) {});
        // The hook captures the fixture and writes to its error list, so it must not outlive
        // either.
        hook = platform::Log::AddHook([this](const std::string& text, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Error) errors.push_back(text);
        });
        parent = GameObject::Create("Visitor");
        parent->transform().SetPosition({10.f, 0.f, 5.f});
        effects = NewEffectManager::Instance();
    }
    // Members die in reverse order, the error list before the engine. Removing the hook first
    // keeps a message logged while the engine shuts down from reaching a list that is already
    // gone.
    ~EffectManagerTest() override {
        platform::Log::RemoveHook(hook);
        platform::Resources::Clear();
    }

    // Gives null for no child as well as for two or more, so a non-null result also proves that
    // exactly one object was spawned.
    GameObject* OnlyChild() const {
        return parent->transform().childCount() == 1 ? parent->transform().GetChild(0)->gameObject() : nullptr;
    }

    platform::Engine engine;
    std::vector<std::string> errors;
    int hook = 0;
    GameObject* parent = nullptr;
    NewEffectManager* effects = nullptr;
};

TEST_F(EffectManagerTest, SpawnsUnderTheParentMovedByTheOffsetAndCleansUp) {
    EXPECT_EQ(effects->PlayEffects("Spark", &parent->transform(), {0.f, 6.f, 0.f}, true, 0.f), nullptr)
        << "an effect that removes itself is not handed out";
    GameObject* spawned = OnlyChild();
    ASSERT_NE(spawned, nullptr);
    // The y value is 0 from the parent, 1 from the template and 6 from the offset, which makes 7;
    // x and z come from the parent alone.
    EXPECT_EQ(spawned->transform().position(), Vector3(10.f, 7.f, 5.f));
    EXPECT_TRUE(spawned->GetComponent<ParticleSystem>()->isPlaying());
    // A raw pointer could not be tested after the object is freed; the handle can.
    platform::Handle<GameObject> handle(spawned);

    // Looks at 0.9 s, when the effect must still exist, and then at 1.1 s, when it must be gone.
    // The margin of 0.1 s is six frames, so the result does not hang on the exact frame of
    // removal.
    engine.RunFor(kDuration - 0.1f, kFrame);
    EXPECT_TRUE(handle);
    engine.RunFor(0.2f, kFrame);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(errors.empty());
}

TEST_F(EffectManagerTest, KeptEffectsAreReturnedAndStay) {
    GameObject* kept = effects->PlayEffects("Spark", &parent->transform(), {}, false, 0.f);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept, OnlyChild());
    // Three times the particle length: the system has run out by then, yet the object must still
    // be there because removal was not asked for.
    engine.RunFor(3.f, kFrame);
    EXPECT_TRUE(platform::Handle<GameObject>(kept));
    EXPECT_FALSE(kept->GetComponent<ParticleSystem>()->isPlaying());
}

TEST_F(EffectManagerTest, ADelayedEffectStaysHiddenThenPlaysAndGoes) {
    effects->PlayEffects("Spark", &parent->transform(), {}, true, 2.f);
    // Taken from the parent instead of the call's result, because an effect that removes itself is
    // not handed out.
    platform::Handle<GameObject> spawned(OnlyChild());
    ASSERT_TRUE(spawned);
    auto* ps = spawned->GetComponent<ParticleSystem>();
    // The checks fall at 1.9 s, 2.1 s and 3.1 s: hidden before the 2 s delay ends, playing just
    // after it, and gone after the 3 s that delay and duration make together.
    engine.RunFor(1.9f, kFrame);
    EXPECT_FALSE(spawned->activeSelf());
    EXPECT_FALSE(ps->isPlaying());
    engine.RunFor(0.2f, kFrame);
    EXPECT_TRUE(spawned->activeSelf());
    EXPECT_TRUE(ps->isPlaying());
    engine.RunFor(kDuration, kFrame);
    EXPECT_FALSE(spawned) << "gone 2 s plus its duration after the call";
}

TEST_F(EffectManagerTest, ADelayedEffectWhoseParentOrObjectIsGoneDoesNothing) {
    // The first round destroys the parent, which takes the effect with it; the second destroys the
    // effect and leaves the parent. In both, the pending wake-up at 0.5 s and the removal at 1.5 s
    // find nothing to act on and must log no error.
    for (bool parentGone : {true, false}) {
        GameObject* host = GameObject::Create("Host");
        effects->PlayEffects("Spark", &host->transform(), {}, true, 0.5f);
        platform::Handle<GameObject> spawned(host->transform().GetChild(0)->gameObject());
        platform::Destroy(parentGone ? host : spawned.get());
        engine.RunFor(2.f, kFrame);  // past the delay and the scheduled removal
        EXPECT_FALSE(spawned);
        EXPECT_TRUE(errors.empty()) << parentGone;
    }
}

TEST_F(EffectManagerTest, ADelayedEffectWhoseParentGoesInTheFrameItWakesStaysHidden) {
    GameObject* host = GameObject::Create("Host");
    effects->PlayEffects("Spark", &host->transform(), {}, true, 0.5f);
    auto* ps = host->transform().GetChild(0)->gameObject()->GetComponent<ParticleSystem>();
    auto* reaper = GameObject::Create("Reaper")->AddComponent<DestroyAt>();
    // Aims at the same instant as the effect's delay. Frame callbacks run before routines, so the
    // parent is already marked, but not yet freed, when the delayed effect wakes.
    reaper->Set(host, platform::Time::timeAsDouble() + 0.5, ps);
    engine.RunFor(2.f, kFrame);
    // Must come before the next check: the shown flag starts out false, so that check would also
    // pass if the look had never taken place.
    ASSERT_TRUE(reaper->looked);
    EXPECT_FALSE(reaper->shown) << "a parent marked for destruction takes its effect with it";
    EXPECT_TRUE(errors.empty());
}

// The two failures differ. An unknown name logs an error, spawns nothing and leaves no template
// entry; a template without a particle system also gives null, but its instance stays under the
// parent and its template is kept.
TEST_F(EffectManagerTest, MissingOrIncompleteTemplates) {
    EXPECT_EQ(effects->PlayEffects("Nope", &parent->transform(), {}, false, 0.f), nullptr);
    EXPECT_EQ(errors, std::vector<std::string>{"missing effect asset: Nope"});
    EXPECT_EQ(effects->PlayEffects("Bare", &parent->transform(), {}, false, 0.f), nullptr);
    EXPECT_NE(OnlyChild(), nullptr) << "an effect without a particle system stays where it was made";
    EXPECT_EQ(effects->effectTemplates.count("Nope"), 0u);
    EXPECT_EQ(effects->effectTemplates.count("Bare"), 1u);
}

TEST_F(EffectManagerTest, PooledInstancesAreReusedWhenIdle) {
    effects->PlayEffectfromPool("Spark", &parent->transform(), {1.f, 2.f, 3.f});
    ASSERT_EQ(effects->effectPools["Spark"].size(), 1u);
    GameObject* first = effects->effectPools["Spark"][0].get();
    // The parent stands at (10, 0, 5) and the template sits 1 above it, yet neither shows in the
    // result: for pooled effects the vector is the final world position, not an offset.
    EXPECT_EQ(first->transform().position(), Vector3(1.f, 2.f, 3.f));
    EXPECT_TRUE(first->GetComponent<ParticleSystem>()->isPlaying());

    effects->PlayEffectfromPool("Spark", nullptr, {});
    EXPECT_EQ(effects->effectPools["Spark"].size(), 2u) << "the first is still playing";
    // Waits until both instances have run out. The next request must then take an idle one, so the
    // pool stays at two and does not grow to three.
    engine.RunFor(kDuration + 0.1f, kFrame);
    effects->PlayEffectfromPool("Spark", nullptr, {});
    EXPECT_EQ(effects->effectPools["Spark"].size(), 2u);
    EXPECT_EQ(effects->effectPools["Spark"][0].get(), first);
}

TEST_F(EffectManagerTest, PooledInstancesThatDiedAreDropped) {
    effects->PlayEffectfromPool("Spark", &parent->transform(), {});
    // The pooled instance is a child of this parent and dies with it, which leaves a dead entry in
    // the pool. The next request must drop that entry and make a new instance, so the size is 1
    // and not 2.
    platform::Destroy(parent);
    engine.RunFor(kDuration + 0.1f, kFrame);
    effects->PlayEffectfromPool("Spark", nullptr, {});
    ASSERT_EQ(effects->effectPools["Spark"].size(), 1u);
    EXPECT_TRUE(effects->effectPools["Spark"][0].Valid());
    EXPECT_TRUE(effects->effectPools["Spark"][0]->GetComponent<ParticleSystem>()->isPlaying());

    effects->PlayEffectfromPool("Bare", nullptr, {});
    EXPECT_TRUE(effects->effectPools["Bare"].empty());
    EXPECT_EQ(errors, std::vector<std::string>(2, "effect Bare has no particle system"))
        << "one try for the new list, one for want of an idle instance";
}

}  // namespace
