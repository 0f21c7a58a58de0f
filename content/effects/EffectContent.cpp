/*
 * Turns a constant table of recipes into particle prefabs, one for each row. RegisterEffects walks
 * the table and registers a builder under the row's path; the builder calls Build, which copies
 * the row into a ParticleSystem on the prefab's root. The builders hold references to the rows,
 * not copies, which works because the table is a namespace constant that lives as long as the
 * program.
 */
#include "bus_journey/JourneyNames.h"
#include "content/effects/EffectContent.h"

#include <array>
#include <cstdint>

#include "foundation/FoundationNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/effects/ParticleSystem.h"

namespace content {

using game::JourneyNames;
namespace {

struct Palette {
    static constexpr uint32_t kAccent = 0xFFB52E, kMoney = 0x3DBE5A, kDanger = 0xF25A5A, kAd = 0x8E5CF7,
                              kWhite = 0xFFFFFF, kBlue = 0x4FB3F0, kYellow = 0xFFD84A, kPink = 0xFF7AB6,
                              kScream = 0xD93D3D;
};

struct EffectRecipe {
    const char* name;
    std::array<uint32_t, 6> colors;
    // Must match the number of colours listed, 6 at most. The slots after them are zero-filled:
    // happy1 lists 2, and reading its other four would add black particles.
    int colorCount;
    int count;
    float size;
    float speed;
    float gravity;
    float duration;
};

// Confetti for unlocks and hires, small bursts of joy over visitors, and the
// round emoji faces over passengers (they live as long as the emoji does).
constexpr EffectRecipe kRecipes[] = {
    {game::EffectNames::StaffUnlock, {Palette::kAccent, Palette::kMoney, Palette::kDanger, Palette::kAd, Palette::kBlue, Palette::kWhite},
     6, 40, 0.25f, 6.f, 9.f, 1.5f},
    {"happy1", {Palette::kYellow, Palette::kWhite}, 2, 8, 0.35f, 2.f, 0.f, 1.2f},
    {"happy2", {Palette::kPink, Palette::kWhite}, 2, 8, 0.35f, 2.f, 0.f, 1.2f},
    {"happy3", {Palette::kAccent, Palette::kWhite}, 2, 8, 0.35f, 2.f, 0.f, 1.2f},
    {"happy4", {Palette::kMoney, Palette::kWhite}, 2, 8, 0.35f, 2.f, 0.f, 1.2f},
    {"happy5", {Palette::kBlue, Palette::kWhite}, 2, 8, 0.35f, 2.f, 0.f, 1.2f},
    {"happy6", {Palette::kAd, Palette::kWhite}, 2, 8, 0.35f, 2.f, 0.f, 1.2f},
    {"happy7", {Palette::kDanger, Palette::kWhite}, 2, 8, 0.35f, 2.f, 0.f, 1.2f},
    {JourneyNames::kEmojiAngry, {Palette::kDanger}, 1, 1, 1.f, 0.f, 0.f, 3.f},
    {JourneyNames::kEmojiAngryScream, {Palette::kScream}, 1, 1, 1.2f, 0.f, 0.f, 3.f},
    {JourneyNames::kEmojiYawn, {Palette::kYellow}, 1, 1, 1.f, 0.f, 0.f, 3.f},
};

void Build(const EffectRecipe& r, platform::GameObject& root) {
    auto* ps = root.AddComponent<platform::ParticleSystem>();
    // Emptied first, so the effect shows the recipe's colours alone, whatever list the component
    // starts with.
    ps->colors.clear();
    for (int i = 0; i < r.colorCount; ++i) ps->colors.push_back(platform::Color::Hex(r.colors[i]));
    ps->count = r.count;
    ps->size = r.size;
    ps->speed = r.speed;
    ps->gravity = r.gravity;
    ps->mainDuration = r.duration;
}

}  // namespace

std::vector<std::string> RegisterEffects() {
    std::vector<std::string> names;
    for (const EffectRecipe& r : kRecipes) {
        platform::Resources::RegisterPrefab(game::FoundationNames::InFolder(EffectPaths::kFolder, r.name),
                                            [&r](platform::GameObject& root) { Build(r, root); });
        // The bare name without the folder, in table order. It is also the last part of the
        // prefab's path, so two rows must not share one.
        names.push_back(r.name);
    }
    return names;
}

}  // namespace content
