#pragma once
// A first-in first-out queue of idle items of one type. Items are held by
// generation-checked handles: one destroyed while it waited is dropped when
// its turn comes, and an item already waiting cannot be queued a second time
// (it would otherwise be handed to two users at once).
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <unordered_set>

#include "foundation/ObjectPoolBase.h"
#include "foundation/ObjectPoolItem.h"
#include "platform/core/Log.h"

namespace game {

template <class T>
class ObjectPool final : public ObjectPoolBase {
public:
    using Factory = std::function<T*()>;

    // The oldest idle item, or a new one from the factory (a default item
    // without one). None only when the factory makes nothing.
    T* Pop(const Factory& factory = {}) {
        if (T* idle = TakeIdle()) return idle;
        T* made = factory ? factory() : ObjectPoolItem<T>::MakeDefault(Name());
        if (!made) {
            platform::Log::Error(Name() + ": the factory made no item");
            return nullptr;
        }
        SetCreatedCount(CreatedCount() + 1);
        return made;
    }

    // Queues the item; false (with an error) for none, a dead item or one
    // that is already queued.
    bool Push(T* item) {
        if (!CanQueue(item)) return false;
        NotifyChanged();  // reports the length before this item joins
        platform::Object* anchor = ObjectPoolItem<T>::AnchorOf(item);
        const uint64_t identity = PoolItemIdentity(anchor);
        queued_.insert(identity);
        queue_.push_back({item, platform::Handle<platform::Object>(anchor), identity});
        return true;
    }

    bool Contains(T* item) const {
        if (!item) return false;
        platform::Object* anchor = ObjectPoolItem<T>::AnchorOf(item);
        return anchor && queued_.count(PoolItemIdentity(anchor)) > 0;
    }

    int QueuedCount() const override { return static_cast<int>(queue_.size()); }

private:
    struct Entry {
        T* item;
        platform::Handle<platform::Object> anchor;
        uint64_t identity;
    };

    T* TakeIdle() {
        while (!queue_.empty()) {
            Entry e = queue_.front();
            queue_.pop_front();
            queued_.erase(e.identity);
            if (PoolItemAlive(e.anchor, e.item)) return e.item;
            // Destroyed while it waited: dropped.
        }
        return nullptr;
    }

    bool CanQueue(T* item) const {
        if (!item) {
            platform::Log::Error(Name() + ": no item to give back");
            return false;
        }
        platform::Object* anchor = ObjectPoolItem<T>::AnchorOf(item);
        if (!PoolItemAlive(platform::Handle<platform::Object>(anchor), item)) {
            platform::Log::Error(Name() + ": a destroyed item cannot be given back");
            return false;
        }
        if (Contains(item)) {
            platform::Log::Error(Name() + ": item given back twice, the second return is ignored");
            return false;
        }
        return true;
    }

    std::deque<Entry> queue_;
    std::unordered_set<uint64_t> queued_;  // identities of the queued items
};

}  // namespace game
