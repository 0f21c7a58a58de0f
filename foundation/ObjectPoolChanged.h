#pragma once
// The change notification of a pool: (pool name, created count, queued count)
// to any number of subscribers.
#include <functional>
#include <string>
#include <vector>

namespace game {

class ObjectPoolChanged {
public:
    using Listener = std::function<void(const std::string& poolName, int createdCount, int queuedCount)>;

    // Returns an id for Remove.
    int Add(Listener listener);
    void Remove(int id);
    void Invoke(const std::string& poolName, int createdCount, int queuedCount) const;
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace game
