/*
 * Spawns the registered effects by name and checks that each has a usable particle system, then
 * plays one through NewEffectManager as the game does. Names returned by the registration are
 * compared with the names the game asks for, so an effect missing on either side shows up. The
 * fixture needs a live engine to instantiate prefabs and clears the resources after each test.
 */
#include "content/effects/EffectContent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/NewEffectManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/effects/ParticleSystem.h"

namespace {

using platform::Color;
using platform::ParticleSystem;

class EffectContentTest : public ::testing::Test {
protected:
    EffectContentTest() : names(content::RegisterEffects()) {}
    ~EffectContentTest() override { platform::Resources::Clear(); }

    // Looks for the particle system on the root alone, so one placed on a child gives null, just
    // as an unknown name does.
    ParticleSystem* Spawn(const std::string& name) {
        auto prefab = platform::Resources::LoadPrefab(std::string(content::EffectPaths::kFolder) + "/" + name);
        if (!prefab) return nullptr;
        platform::GameObject* go = platform::Instantiate(prefab);
        return go ? go->GetComponent<ParticleSystem>() : nullptr;
    }

    // Declared ahead of names, so the engine exists before the registration runs, and it is still
    // alive when the destructor clears the resources.
    platform::Engine engine;
    std::vector<std::string> names;
};

TEST_F(EffectContentTest, EveryEffectTheGameAsksForHasAParticleSystemOnItsRoot) {
    std::vector<std::string> wanted = {game::EffectNames::StaffUnlock, "EmojiAngry", "EmojiAngry2", "EmojiYawn"};
    // The happy effects are numbered, and both ends of the range belong to it.
    for (int i = game::EffectNames::kFirstHappy; i <= game::EffectNames::kLastHappy; ++i) {
        wanted.push_back(game::NewEffectManager::HappyName(i));
    }
    for (const std::string& name : wanted) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
        ParticleSystem* ps = Spawn(name);
        ASSERT_NE(ps, nullptr) << name;
        EXPECT_GT(ps->mainDuration, 0.f) << name;
        EXPECT_GT(ps->count, 0) << name;
        EXPECT_GT(ps->size, 0.f) << name;
        EXPECT_FALSE(ps->colors.empty()) << name;
        EXPECT_FALSE(ps->loop) << name << " must end, or it is never removed";
    }
}

TEST_F(EffectContentTest, EmojiFacesShowTheirMoodColour) {
    struct Case {
        const char* name;
        uint32_t colour;
    };
    const Case cases[] = {{"EmojiAngry", 0xF25A5A}, {"EmojiYawn", 0xFFD84A}};
    for (const Case& c : cases) {
        ParticleSystem* ps = Spawn(c.name);
        ASSERT_NE(ps, nullptr);
        // The first entry is the one compared, so the mood colour has to stay at the front of the
        // list.
        EXPECT_EQ(ps->colors.front(), Color::Hex(c.colour)) << c.name;
        EXPECT_GE(ps->mainDuration, 3.f) << c.name << " should last as long as the emoji is shown";
    }
}

TEST_F(EffectContentTest, TheEffectManagerPlaysThem) {
    auto* effects = game::NewEffectManager::Instance();
    platform::GameObject* parent = platform::GameObject::Create("Visitor");
    effects->PlayEffects("StaffUnlock", &parent->transform(), {}, true, 0.f);
    // The effect must hang under the given parent, as its only child, and must be playing already,
    // without a frame having been run.
    ASSERT_EQ(parent->transform().childCount(), 1);
    auto* ps = parent->transform().GetChild(0)->gameObject()->GetComponent<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_TRUE(ps->isPlaying());
}

}  // namespace
