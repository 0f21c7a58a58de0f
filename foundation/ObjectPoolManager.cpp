/*
 * Keeps the list of named pools and finds or makes the root object of each. AddPool joins name,
 * root and pool into one entry, and FindEntry is the lookup behind PoolRoot and the header's
 * templates.
 */
#include "foundation/ObjectPoolManager.h"

#include "foundation/GAMEManager.h"
#include "platform/core/Object.h"

namespace game {

void ObjectPoolManager::OnCreate() { RegisterWithScene(); }

void ObjectPoolManager::RegisterWithScene() {
    if (GAMEManager* registry = GAMEManager::Instance()) registry->ObjectPoolManager(this);
}

const ObjectPoolManager::Entry* ObjectPoolManager::FindEntry(std::string_view poolName) const {
    for (const Entry& e : objectPools) {
        // A pool whose root is gone no longer matches, so its name can be created again.
        if (e.key.Matches(poolName)) return &e;
    }
    return nullptr;
}

platform::GameObject* ObjectPoolManager::PoolRoot(std::string_view poolName) const {
    const Entry* entry = FindEntry(poolName);
    return entry ? entry->key.parent.get() : nullptr;
}

platform::GameObject* ObjectPoolManager::FindOrMakeRoot(const std::string& poolName) {
    if (platform::GameObject* found = platform::GameObject::Find(poolName)) return found;
    return platform::GameObject::Create(poolName);
}

void ObjectPoolManager::AddPool(const std::string& poolName, std::unique_ptr<ObjectPoolBase> pool) {
    const std::string upper = PoolKey::UpperName(poolName);
    pool->SetName(upper);
    // The listener captures a handle instead of this, so a report that comes after the manager is
    // freed writes nothing.
    platform::Handle<ObjectPoolManager> self(this);
    pool->OnPoolChanged.Add([self](const std::string& name, int created, int queued) {
        if (ObjectPoolManager* manager = self.get()) manager->allPoolName[name] = {created, queued};
    });
    allPoolName[upper] = {0, 0};
    objectPools.push_back({PoolKey{poolName, FindOrMakeRoot(poolName)}, std::move(pool)});
}

}  // namespace game
