#pragma once
// Spawns the game's particle effects by name at a place, optionally after a
// delay, and removes them once they have played. Templates are loaded from the
// resource folder on first use and kept for the rest of the run.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FoundationNames.h"
#include "foundation/GameSingleton.h"
#include "platform/core/Resources.h"
#include "platform/core/Routine.h"
#include "platform/effects/ParticleSystem.h"

namespace game {

class NewEffectManager : public GameSingleton<NewEffectManager> {
public:
    static constexpr const char* kTypeName = "NewEffectManager";

    std::string effectFolder = FoundationNames::kEffectFolder;
    std::map<std::string, std::shared_ptr<platform::Prefab>> effectTemplates;
    std::map<std::string, std::vector<platform::Handle<platform::GameObject>>> effectPools;

    // Spawns the effect under parent (top level without one), moved by offset
    // in world space. With autoDestroy the effect removes itself after its
    // duration plus the delay and the call returns none.
    platform::GameObject* PlayEffects(const std::string& name, platform::Transform* parent,
                                      const platform::Vector3& offset, bool autoDestroy, float delay);
    // Plays an idle pooled instance of the effect at a world position.
    void PlayEffectfromPool(const std::string& name, platform::Transform* parent,
                            const platform::Vector3& position,
                            const std::shared_ptr<platform::Material>& material = nullptr);

    // "happy{0}" filled with number.
    static std::string HappyName(int number);

private:
    std::shared_ptr<platform::Prefab> LoadTemplate(const std::string& name);
    platform::ParticleSystem* IdlePooled(std::vector<platform::Handle<platform::GameObject>>& pool);
    platform::ParticleSystem* NewPooledInstance(const std::string& name);
    platform::Routine PlayAfter(platform::Handle<platform::ParticleSystem> effect, float delay);
};

}  // namespace game
