#pragma once
// What a pool needs to know about its item type: which scene object an item
// lives on, which engine object decides whether it is still alive, and what a
// new item is when no factory is given. Items are components, game objects or
// transforms (a transform lives and dies with its game object).
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace game {

template <class T>
struct ObjectPoolItem {
    static_assert(std::is_base_of_v<platform::Component, T> || std::is_same_v<T, platform::GameObject> ||
                      std::is_same_v<T, platform::Transform>,
                  "pool items are components, game objects or transforms");

    // The scene object that gets re-parented, shown and hidden.
    static platform::GameObject* ObjectOf(T* item) {
        if constexpr (std::is_same_v<T, platform::GameObject>) {
            return item;
        } else {
            return item->gameObject();
        }
    }

    // The engine object whose life the item shares.
    static platform::Object* AnchorOf(T* item) {
        if constexpr (std::is_same_v<T, platform::Transform>) {
            return item->gameObject();
        } else {
            return item;
        }
    }

    // A new object named after the pool; a component type gets one added.
    static T* MakeDefault(const std::string& poolName) {
        if constexpr (std::is_same_v<T, platform::GameObject>) {
            return platform::GameObject::Create(poolName);
        } else if constexpr (std::is_same_v<T, platform::Transform>) {
            return &platform::GameObject::Create(poolName)->transform();
        } else if constexpr (std::is_default_constructible_v<T>) {
            return platform::GameObject::Create(poolName)->AddComponent<T>();
        } else {
            platform::Log::Error(poolName + ": items of this pool need a factory");
            return nullptr;
        }
    }
};

// Alive, not marked for destruction, and its object likewise.
template <class T>
bool PoolItemAlive(const platform::Handle<platform::Object>& anchor, T* item) {
    if (!anchor.Valid()) return false;
    platform::GameObject* go = ObjectPoolItem<T>::ObjectOf(item);
    return go && !go->IsDestroyed();
}

// Identity that a later object in the same memory cannot share.
inline uint64_t PoolItemIdentity(const platform::Object* anchor) {
    return (static_cast<uint64_t>(anchor->slot()) << 32) | anchor->generation();
}

}  // namespace game
