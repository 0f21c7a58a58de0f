#pragma once
// Named pools of reusable scene objects (the bus journey's passengers), each
// with a root object that parents its idle items. It lives in "Main" and
// registers itself with the scene registry when created; callers reach it
// through the registry. Pool names match without regard to case.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ObjectPool.h"
#include "foundation/PoolKey.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace game {

class ObjectPoolManager : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;

    // Upper-case pool name -> { created count, queued count } as last
    // reported by the pool. Bookkeeping only.
    std::map<std::string, std::array<int, 2>> allPoolName;

    void OnCreate() override;

    // Makes the pool unless one of that name exists (an error then).
    template <class T>
    void CreateObjectPool(const std::string& poolName) {
        if (FindEntry(poolName)) {
            platform::Log::Error(poolName + "已经存在");
            return;
        }
        auto pool = std::make_unique<ObjectPool<T>>();
        AddPool(poolName, std::move(pool));
    }

    // An idle item or a new one from the factory, under the pool's root.
    template <class T>
    T* CustomGetT(const std::string& poolName, const typename ObjectPool<T>::Factory& factory) {
        return TakeUnderRoot<T>(poolName, factory);
    }

    // As CustomGetT with a default item and without re-parenting.
    template <class T>
    T* GetT(const std::string& poolName) {
        ObjectPool<T>* pool = PoolOf<T>(poolName);
        return pool ? pool->Pop() : nullptr;
    }

    // Puts the item away: under the pool's root (world pose kept), hidden, queued.
    template <class T>
    void ReturnToParent(const std::string& poolName, T* item) {
        const Entry* entry = FindEntry(poolName);
        ObjectPool<T>* pool = PoolOf<T>(poolName);
        if (!pool || !Returnable(*pool, item)) return;
        platform::GameObject* go = ObjectPoolItem<T>::ObjectOf(item);
        go->transform().SetParent(entry->key.parentTransform(), true);
        go->SetActive(false);
        pool->Push(item);
    }

    // Queues the item as it is, without re-parenting.
    template <class T>
    void ReturnT(const std::string& poolName, T* item) {
        if (ObjectPool<T>* pool = PoolOf<T>(poolName)) pool->Push(item);
    }

    // The pool of that name and item type, or none (no error logged).
    template <class T>
    ObjectPool<T>* FindPool(std::string_view poolName) const {
        const Entry* entry = FindEntry(poolName);
        return entry ? dynamic_cast<ObjectPool<T>*>(entry->pool.get()) : nullptr;
    }

    // The root of the pool of that name, or none.
    platform::GameObject* PoolRoot(std::string_view poolName) const;

private:
    struct Entry {
        PoolKey key;
        std::unique_ptr<ObjectPoolBase> pool;
    };

    const Entry* FindEntry(std::string_view poolName) const;
    void AddPool(const std::string& poolName, std::unique_ptr<ObjectPoolBase> pool);
    static platform::GameObject* FindOrMakeRoot(const std::string& poolName);
    void RegisterWithScene();

    // The typed pool, or none with the error the callers expect.
    template <class T>
    ObjectPool<T>* PoolOf(const std::string& poolName) const {
        const Entry* entry = FindEntry(poolName);
        if (!entry) {
            platform::Log::Error(poolName + "不存在");
            return nullptr;
        }
        auto* pool = dynamic_cast<ObjectPool<T>*>(entry->pool.get());
        if (!pool) platform::Log::Error(poolName + ": the pool holds another item type");
        return pool;
    }

    template <class T>
    T* TakeUnderRoot(const std::string& poolName, const typename ObjectPool<T>::Factory& factory) {
        ObjectPool<T>* pool = PoolOf<T>(poolName);
        if (!pool) return nullptr;
        T* item = pool->Pop(factory);
        if (!item) return nullptr;
        ObjectPoolItem<T>::ObjectOf(item)->transform().SetParent(FindEntry(poolName)->key.parentTransform(), true);
        return item;
    }

    // Checked before anything moves, so a refused return changes nothing.
    template <class T>
    static bool Returnable(const ObjectPool<T>& pool, T* item) {
        if (item && pool.Contains(item)) {
            platform::Log::Error(pool.Name() + ": item given back twice, the second return is ignored");
            return false;
        }
        if (!item || !PoolItemAlive(platform::Handle<platform::Object>(ObjectPoolItem<T>::AnchorOf(item)), item)) {
            platform::Log::Error(pool.Name() + ": no live item to give back");
            return false;
        }
        return true;
    }

    std::vector<Entry> objectPools;  // creation order; the first matching key wins
};

}  // namespace game
