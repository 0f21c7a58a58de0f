/*
 * Creates particle effects from cached templates in two ways. PlayEffects makes a new instance on
 * each call, starts it at once or through a routine, and either schedules its destruction or hands
 * it to the caller. PlayEffectfromPool keeps instances per effect name and restarts one that is
 * not playing, adding another when all are busy.
 */
#include "foundation/NewEffectManager.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace game {
namespace {

using platform::GameObject;
using platform::Handle;
using platform::ParticleSystem;

// The effect's object and everything above it still exist.
bool StillThere(const Handle<ParticleSystem>& effect) {
    if (!effect.Valid()) return false;
    // An object marked for destruction still answers until its frame ends, so a valid handle is
    // not enough; a marked ancestor would take the effect with it.
    for (platform::Transform* t = &effect->transform(); t; t = t->parent()) {
        if (t->gameObject()->IsDestroyed()) return false;
    }
    return true;
}

}  // namespace

std::string NewEffectManager::HappyName(int number) { return "happy" + std::to_string(number); }

// Only a successful load is remembered, so a missing asset is looked up and logged again on the
// next request.
std::shared_ptr<platform::Prefab> NewEffectManager::LoadTemplate(const std::string& name) {
    auto known = effectTemplates.find(name);
    if (known != effectTemplates.end()) return known->second;
    auto prefab = platform::Resources::LoadPrefab(FoundationNames::InFolder(effectFolder, name));
    if (!prefab) {
        platform::Log::Error("missing effect asset: " + name);
        return nullptr;
    }
    effectTemplates[name] = prefab;
    return prefab;
}

GameObject* NewEffectManager::PlayEffects(const std::string& name, platform::Transform* parent,
                                          const platform::Vector3& offset, bool autoDestroy, float delay) {
    auto prefab = LoadTemplate(name);
    if (!prefab) return nullptr;
    GameObject* effectObject = platform::Instantiate(*prefab, parent);
    if (!effectObject) return nullptr;
    platform::Transform& t = effectObject->transform();
    // The offset is added to the world position the instance got under its parent, so the parent's
    // rotation does not turn it.
    t.SetPosition(t.position() + offset);
    auto* effect = effectObject->GetComponent<ParticleSystem>();
    if (!effect) return nullptr;
    if (delay > 0.f) {
        effectObject->SetActive(false);
        // On the manager: a routine on the hidden effect would never run.
        StartRoutine(PlayAfter(effect, delay));
    } else {
        effect->Play();
    }
    if (!autoDestroy) return effectObject;
    // The delay counts towards the lifetime: a 2 s effect delayed by 0.5 s is removed after 2.5 s,
    // not cut short.
    platform::Destroy(effectObject, effect->mainDuration + delay);
    return nullptr;
}

// The handle is held by value across the wait, so an effect destroyed meanwhile is noticed and not
// reached through a dangling pointer.
platform::Routine NewEffectManager::PlayAfter(Handle<ParticleSystem> effect, float delay) {
    co_await platform::WaitSeconds{delay};
    // The effect or its parent may have gone meanwhile: then there is nothing to show.
    if (!StillThere(effect)) co_return;
    effect->gameObject()->SetActive(true);
    effect->Play();
}

void NewEffectManager::PlayEffectfromPool(const std::string& name, platform::Transform* parent,
                                          const platform::Vector3& position,
                                          const std::shared_ptr<platform::Material>& material) {
    auto [entry, created] = effectPools.try_emplace(name);
    // The first request for a name fills its pool with one instance. Map entries do not move, so
    // entry still refers to the pool after the addition.
    if (created) NewPooledInstance(name);
    ParticleSystem* effect = IdlePooled(entry->second);
    if (!effect) effect = NewPooledInstance(name);
    if (!effect) return;
    if (material) effect->material = material;
    GameObject* effectObject = effect->gameObject();
    effectObject->transform().SetParent(parent);
    // The world position is set after parenting, so the new parent's placement cannot shift it.
    effectObject->transform().SetPosition(position);
    effectObject->SetActive(true);
    effect->Play();
}

ParticleSystem* NewEffectManager::IdlePooled(std::vector<Handle<GameObject>>& pool) {
    // Instances die with their scene or their parent; those are dropped here.
    std::erase_if(pool, [](const Handle<GameObject>& h) { return !h.Valid(); });
    for (const Handle<GameObject>& h : pool) {
        auto* effect = h->GetComponent<ParticleSystem>();
        // Playback alone decides what is idle; the active flag is not looked at, so fresh inactive
        // instances qualify too.
        if (effect && !effect->isPlaying()) return effect;
    }
    return nullptr;
}

ParticleSystem* NewEffectManager::NewPooledInstance(const std::string& name) {
    auto prefab = LoadTemplate(name);
    if (!prefab) return nullptr;
    GameObject* effectObject = platform::Instantiate(*prefab);
    if (!effectObject) return nullptr;
    auto* effect = effectObject->GetComponent<ParticleSystem>();
    if (!effect) {
        // Without a particle system it could never be handed out: do not pool it.
        platform::Log::Error("effect " + name + " has no particle system");
        platform::Destroy(effectObject);
        return nullptr;
    }
    effectObject->SetActive(false);
    effectPools[name].push_back(effectObject);
    return effect;
}

}  // namespace game
